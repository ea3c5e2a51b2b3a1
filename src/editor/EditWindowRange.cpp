// Section E: the range fields and their buttons, and "Write", which numbers
// the book pages of the range.
#include "editor/EditWindow.h"
#include "shell/AppContext.h"

#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "editor/BookPageNumbering.h"
#include "editor/RowRange.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Numbers.h"

#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <climits>

// Each slot runs inside AppContext::guarded. The first four buttons only fill the range fields;
// PdfPageBT is the one that starts the numbering.
void EditWindow::wireRange()
{
    connect(m_StartBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { StartBV_Action(); }); });
    connect(m_EndBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { EndBV_Action(); }); });
    connect(m_FirstItemBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { FirstItemBT_Action(); }); });
    connect(m_LastItemBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LastItemBT_Action(); }); });
    connect(m_PdfPageBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { PdfPageBT_Action(); }); });
    connect(m_SpecialFuncPU, &CommandPopup::rowChosen, this,
            [this](int row) { AppContext::guarded([this, row] { SpecialFuncPU_Change(row); }); });
}

// The field gets the text of the row's PDF page column, not the row index. With nothing selected
// it keeps what it held.
void EditWindow::StartBV_Action()
{
    const int row = selectedRow();
    if (row >= 0)
        m_StartTF->setText(rows().text(row, EditorPageTable::PdfPageColumn));
}

void EditWindow::EndBV_Action()
{
    const int row = selectedRow();
    if (row >= 0)
        m_EndTF->setText(rows().text(row, EditorPageTable::PdfPageColumn));
}

void EditWindow::FirstItemBT_Action()
{
    if (rows().rowCount() > 0)
        m_StartTF->setText(rows().text(0, EditorPageTable::PdfPageColumn));
}

void EditWindow::LastItemBT_Action()
{
    if (rows().rowCount() > 0)
        m_EndTF->setText(rows().text(rows().rowCount() - 1, EditorPageTable::PdfPageColumn));
}

// Settles the range in the two fields before anything is numbered. Stop means the user declined or
// the range was refused, EmptyList that there is nothing to number, and Go that the fields hold a
// range mSetPageNum can read back.
EditWindow::RangeAnswer EditWindow::takeRange()
{
    // One unset field is enough to ask about the whole list, and a Yes overwrites both: with "5"
    // as start, no end and 120 rows, the range becomes 1 to 120.
    if (RowRange::isUnset(m_StartTF->text()) || RowRange::isUnset(m_EndTF->text())) {
        const int answer = Dialogs::instance().question(
            QStringLiteral("All the items of the list will be the object to treat. Is it OK ? If you want select a "
                           "range of the list, please push NO."),
            {QStringLiteral("Yes"), QStringLiteral("No")});
        // The answer is the index of the button, so 0 is Yes. Anything else leaves the fields as
        // typed.
        if (answer != 0)
            return RangeAnswer::Stop;
        m_StartTF->setText(QStringLiteral("1"));
        m_EndTF->setText(QString::number(rows().rowCount()));
    }
    // This comes before the refusal check, so an empty list is reported as EmptyList and not as a
    // bad range; a Yes above would have put "0" in the end field.
    if (rows().rowCount() == 0)
        return RangeAnswer::EmptyList;
    const QString refusal =
        RowRange::refusal(RowRange::fromFields(m_StartTF->text(), m_EndTF->text()), rows().rowCount());
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return RangeAnswer::Stop;
    }
    return RangeAnswer::Go;
}

// The bar takes int values, so the 64-bit counts are clamped to 0..INT_MAX before the cast.
// repaint() draws at once, without waiting for the event loop, which does not run while the rows
// are being written.
void EditWindow::showProgress(qint64 value, qint64 maximum)
{
    m_PB->setRange(0, int(std::clamp<qint64>(maximum, 0, INT_MAX)));
    m_PB->setValue(int(std::clamp<qint64>(value, 0, INT_MAX)));
    m_PB->repaint();
}

void EditWindow::PdfPageBT_Action()
{
    // The range and the numbering are checked before any label is written;
    // a refusal keeps the section as it is, so that the user can correct it.
    const RangeAnswer answer = takeRange();
    if (answer == RangeAnswer::Stop)
        return;
    // An empty list skips mSetPageNum and falls through to the reset, with nothing written or
    // saved.
    if (answer == RangeAnswer::Go && !mSetPageNum())
        return;
    resetNumbering();
}

// Reads the range from the fields again, since takeRange may have filled them in. False means the
// settings were refused, and then no row has been touched.
bool EditWindow::mSetPageNum()
{
    const RowRange::Rows range = RowRange::fromFields(m_StartTF->text(), m_EndTF->text());
    BookPageNumbering::Settings settings;
    settings.first = range.first;
    settings.last = range.last;
    settings.start = Numbers::readInteger(m_InitialValueTF->text());
    // The popup's first row stands for a step of 1, so index 2 gives a step of 3.
    settings.step = m_StepPU->currentIndex() + 1;
    settings.form = m_ChifferPU->currentIndex();
    // A popup without a current row has index -1, which becomes 0, the "none" row.
    settings.volume = qMax(0, m_VolNumPU->currentIndex());
    const QString refusal = BookPageNumbering::refusal(settings);
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return false;
    }
    // Counts the moves from first to last, not the rows: a range of 3 to 10 gives 7. The closing
    // showProgress call fills the bar whatever value was reported last.
    const qint64 steps = range.last - range.first;
    showProgress(0, steps);
    BookPageNumbering::write(rows(), settings, [this](qint64 done) { m_PB->setValue(int(done)); });
    showProgress(steps, steps);
    m_document->save();
    return true;
}

void EditWindow::resetNumbering()
{
    m_StartTF->clear();
    m_EndTF->clear();
    m_ChifferPU->setCurrentIndex(0);
    m_StepPU->setCurrentIndex(0);
    m_VolNumPU->setCurrentIndex(0);
    m_InitialValueTF->setText(QStringLiteral("1"));
}

// "none" sits at index 0, so each volume's index equals its number: volume 12 is row 12.
// mSetPageNum passes the index on as the volume, so a row inserted or reordered here would change
// the volume written. Clearing first keeps a second call from doubling the rows.
void EditWindow::VolNumPU_Open()
{
    m_VolNumPU->clear();
    m_VolNumPU->addItem(QStringLiteral("none"));
    for (int volume = 1; volume <= 99; ++volume)
        m_VolNumPU->addItem(QString::number(volume));
    m_VolNumPU->setCurrentIndex(0);
}
