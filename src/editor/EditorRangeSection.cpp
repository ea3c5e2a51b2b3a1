// Section E: the range fields and their buttons, "Write", which numbers the
// book pages of the range, and "Jump sel. page".
#include "editor/EditorRangeSection.h"

#include "editor/EditWindow.h"
#include "editor/EditorControls.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorRowsSection.h"
#include "editor/HelpLabel.h"
#include "editor/ListRowOperations.h"
#include "platform/AccessibleNames.h"
#include "platform/CommandPopup.h"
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

using namespace EdgeLocks;
using namespace EditorControls;

namespace {

// Fills and checks the row range, and numbers the book pages over it. Buttons copy page texts from
// the list into the Start and End fields; takeRange() checks them, and both "Write" and the
// Special popup go through it before any row is changed. The range travels in the two fields
// rather than in a variable: the functions that do the work read them again, so they may run only
// after takeRange() has answered Go. The constructor builds the controls, and wire() then connects
// them to their actions.
QStringList specialRows()
{
    // The order matters: the chosen row travels on as a plain number, and the functions compare it
    // with named rows. Moving or inserting a text here means adapting those names too. The three
    // exports with images also have to stay ahead of the three without, because runSiblingExport()
    // tells them apart by comparing row numbers.
    return {
        QStringLiteral("Add prefix and suffix to several pages ..."),
        QStringLiteral("Replace all within several pages ..."),
        QStringLiteral("-"),
        QStringLiteral("Copy the contents of several pages"),
        QStringLiteral("Copy the pdf page, book page and contents of several pages"),
        QStringLiteral("-"),
        QStringLiteral("Delete the contents of several pages"),
        QStringLiteral("-"),
        QStringLiteral("Add prefix and suffix to several pages ..."),
        QStringLiteral("Add prefix and suffix to several pages (with contents separated with a comma)"),
        QStringLiteral("-"),
        QStringLiteral("Export all odd page of the PDF"),
        QStringLiteral("Export all pair page of the PDF"),
        QStringLiteral("Export all the pages of the PDF"),
        QStringLiteral("Export the contents of every page as outline in the PDF"),
        QStringLiteral("-"),
        QStringLiteral("Format the first number of every item (\"0000\")"),
        QStringLiteral("-"),
        QStringLiteral("Make ZuParvelonde data"),
        QStringLiteral("Make ZuGorvanel data"),
        QStringLiteral("Make Gorvanel2 Data"),
        QStringLiteral("Make ZuParvelonde data (Without mImg)"),
        QStringLiteral("Make ZuGorvanel data (Without mImg)"),
        QStringLiteral("Make Gorvanel2 Data (Without mImg)"),
        QString(),
        QStringLiteral("-"),
        QStringLiteral("Undo"),
    };
}

} // namespace

EditorRangeSection::EditorRangeSection(EditWindow& window)
    : EditorSection(window)
{
    // The controls are null until make() has run, so it has to come before the accessible names
    // are attached to them.
    make();
    AccessibleNames::byLabel(m_StartTF, m_window.ST(0));
    AccessibleNames::byLabel(m_EndTF, m_window.ST(1));
    AccessibleNames::byLabel(m_SpecialFuncPU, m_window.ST(14));
    AccessibleNames::byLabel(m_VolNumPU, m_window.ST(20));
    AccessibleNames::byLabel(m_InitialValueTF, m_window.ST(7));
    AccessibleNames::byLabel(m_ChifferPU, m_window.ST(2));
    AccessibleNames::byLabel(m_StepPU, m_window.ST(3));
}

// Builds the section in three columns at fixed positions, given as left, top, width and height:
// the Start field begins at 237 and is 60 wide, so its "Sel." button can begin at 300. The popups'
// row orders are part of the numbering's logic, since mSetPageNum() uses their indexes as values.
void EditorRangeSection::make()
{
    // Left column.
    place(boldLabel(QStringLiteral("E: Book page setting")), m_window.content(), {8, 484, 186, 18}, kLower,
          QStringLiteral("ST(5)"));
    place(help(QStringLiteral("About the book page ..."), true), m_window.content(), {8, 503, 92, 30}, kLower,
          QStringLiteral("HelpST(4)"));
    place(help(QStringLiteral("About the special menu ..."), true), m_window.content(), {8, 534, 92, 42}, kLower,
          QStringLiteral("HelpST(5)"));
    m_JumpSelPageBV = place(bevel(QStringLiteral("Jump sel. page")), m_window.content(), {102, 545, 94, 22}, kLower,
                            QStringLiteral("JumpSelPageBV"));
    m_PB = place(new QProgressBar, m_window.content(), {13, 577, 275, 20}, kLower, QStringLiteral("PB"));
    m_PB->setRange(0, 100);
    m_PB->setValue(0);
    m_PB->setAccessibleName(QStringLiteral("Progress"));

    // Middle column: the range and the Special functions.
    place(label(QStringLiteral("Start")), m_window.content(), {200, 490, 36, 20}, kLower, QStringLiteral("ST(0)"));
    m_StartTF = place(field(QString(), QString(), true), m_window.content(), {237, 489, 60, 22}, kLower,
                      QStringLiteral("StartTF"));
    m_StartBV = place(bevel(QStringLiteral("Sel.")), m_window.content(), {300, 489, 40, 22}, kLower,
                      QStringLiteral("StartBV"));
    m_FirstItemBT = place(bevel(QStringLiteral("1st")), m_window.content(), {343, 489, 40, 22}, kLower,
                          QStringLiteral("FirstItemBT"));
    place(label(QStringLiteral("End")), m_window.content(), {200, 520, 36, 20}, kLower, QStringLiteral("ST(1)"));
    m_EndTF = place(field(QString(), QString(), true), m_window.content(), {237, 519, 60, 22}, kLower,
                    QStringLiteral("EndTF"));
    m_EndBV = place(bevel(QStringLiteral("Sel.")), m_window.content(), {300, 519, 40, 22}, kLower,
                    QStringLiteral("EndBV"));
    m_LastItemBT = place(bevel(QStringLiteral("last")), m_window.content(), {343, 519, 40, 22}, kLower,
                         QStringLiteral("LastItemBT"));
    place(label(QStringLiteral("Special")), m_window.content(), {200, 549, 46, 20}, kLower, QStringLiteral("ST(14)"));
    m_SpecialFuncPU =
        place(commandPopup(specialRows()), m_window.content(), {247, 548, 146, 22}, kLower,
              QStringLiteral("SpecialFuncPU"));
    m_PdfPageBT = place(new QPushButton(QStringLiteral("Write")), m_window.content(), {300, 575, 80, 24}, kLower,
                        QStringLiteral("PdfPageBT"));
    // Inside a dialog, Enter can press an auto-default push button. Turned off, so that Enter
    // typed in a field does not start the numbering.
    m_PdfPageBT->setAutoDefault(false);

    // Right column: the numbering's settings.
    place(label(QStringLiteral("vol.")), m_window.content(), {398, 490, 36, 20}, kLower, QStringLiteral("ST(20)"));
    // Created empty with nothing selected; VolNumPU_Open() on the next line fills it and selects
    // "none".
    m_VolNumPU = place(popup({}, -1), m_window.content(), {436, 489, 70, 22}, kLower, QStringLiteral("VolNumPU"));
    VolNumPU_Open();
    place(label(QStringLiteral("init.")), m_window.content(), {398, 520, 25, 20}, kLower, QStringLiteral("ST(7)"));
    m_InitialValueTF = place(field(QStringLiteral("1"), QStringLiteral("\u958B\u59CB\u5024\u3092\u5165\u529B"), true),
                             m_window.content(), {425, 519, 82, 22}, kLower, QStringLiteral("InitialValueTF"));
    place(label(QStringLiteral("form")), m_window.content(), {398, 549, 36, 20}, kLower, QStringLiteral("ST(2)"));
    // The index goes unchanged into the numbering's form: 0 Arabic, 1 Roman, 2 Remove.
    m_ChifferPU = place(popup({QStringLiteral("Arabic"), QStringLiteral("Roman"), QStringLiteral("Remove")}, 0),
                        m_window.content(), {436, 548, 70, 22}, kLower, QStringLiteral("ChifferPU"));
    place(label(QStringLiteral("Interv.")), m_window.content(), {390, 576, 44, 20}, kLower, QStringLiteral("ST(3)"));
    // mSetPageNum() adds one to this index to get the step: "normal" gives 1, "2 facing page"
    // gives 2.
    m_StepPU = place(popup({QStringLiteral("normal"), QStringLiteral("2 facing page")}, 0), m_window.content(),
                     {436, 575, 70, 22}, kLower, QStringLiteral("StepPU"));
}

// To be called once, after construction. A second call would connect the lambdas again, and one
// click on "Jump sel. page" would then shift the book pages twice.
void EditorRangeSection::wire()
{
    connect(m_StartBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { StartBV_Action(); }); });
    connect(m_EndBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { EndBV_Action(); }); });
    connect(m_FirstItemBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { FirstItemBT_Action(); }); });
    connect(m_LastItemBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LastItemBT_Action(); }); });
    connect(m_PdfPageBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { PdfPageBT_Action(); }); });
    connect(m_SpecialFuncPU, &CommandPopup::rowChosen, this,
            [this](int row) { AppContext::guarded([this, row] { SpecialFuncPU_Change(row); }); });
    connect(m_JumpSelPageBV, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { JumpSelPageBV_Action(); }); });
}

// Copies the selected row's PDF page text into Start. takeRange() later checks that number against
// the list's row count. Without a selection the field keeps what it has.
void EditorRangeSection::StartBV_Action()
{
    const int row = m_window.selectedRow();
    if (row >= 0)
        m_StartTF->setText(m_window.pageTable().text(row, EditorPageTable::PdfPageColumn));
}

void EditorRangeSection::EndBV_Action()
{
    const int row = m_window.selectedRow();
    if (row >= 0)
        m_EndTF->setText(m_window.pageTable().text(row, EditorPageTable::PdfPageColumn));
}

void EditorRangeSection::FirstItemBT_Action()
{
    if (m_window.pageTable().rowCount() > 0)
        m_StartTF->setText(m_window.pageTable().text(0, EditorPageTable::PdfPageColumn));
}

// The test for an empty list is needed because the last row is reached as rowCount() - 1, which
// would be -1 there.
void EditorRangeSection::LastItemBT_Action()
{
    if (m_window.pageTable().rowCount() > 0)
        m_EndTF->setText(m_window.pageTable().text(m_window.pageTable().rowCount() - 1, EditorPageTable::PdfPageColumn));
}

// Settles the range before a function runs. Go means that the fields hold a range that fits the
// list, Stop that the user declined or the range was refused, and EmptyList that there are no rows
// to work on, which callers treat as finished and not as an error.
EditorRangeSection::RangeAnswer EditorRangeSection::takeRange()
{
    // One unset field is enough to ask. Yes then replaces both, so a Start of 5 beside an unset
    // End becomes 1.
    if (RowRange::isUnset(m_StartTF->text()) || RowRange::isUnset(m_EndTF->text())) {
        const int answer = Dialogs::instance().question(
            QStringLiteral("All the items of the list will be the object to treat. Is it OK ? If you want select a "
                           "range of the list, please push NO."),
            {QStringLiteral("Yes"), QStringLiteral("No")});
        if (answer != 0)
            return RangeAnswer::Stop;
        // The answer is written into the fields because mSetPageNum() and mTreatContents() read
        // the range from there. A list of 120 rows gives "1" and "120".
        m_StartTF->setText(QStringLiteral("1"));
        m_EndTF->setText(QString::number(m_window.pageTable().rowCount()));
    }
    // Tested before the range check: for an empty list, Yes has just filled in 1 to 0, and the
    // user would otherwise get a message about a range that was not typed.
    if (m_window.pageTable().rowCount() == 0)
        return RangeAnswer::EmptyList;
    const QString refusal =
        RowRange::refusal(RowRange::fromFields(m_StartTF->text(), m_EndTF->text()), m_window.pageTable().rowCount());
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return RangeAnswer::Stop;
    }
    return RangeAnswer::Go;
}

// Both numbers are cut to what the bar's int can hold, and negative ones become 0.
void EditorRangeSection::showProgress(qint64 value, qint64 maximum)
{
    // The range is set before the value, since QProgressBar ignores a value outside its current
    // range.
    m_PB->setRange(0, int(std::clamp<qint64>(maximum, 0, INT_MAX)));
    m_PB->setValue(int(std::clamp<qint64>(value, 0, INT_MAX)));
    // Paints at once instead of waiting for the event loop, so that the bar also moves while a
    // long function keeps the thread busy.
    m_PB->repaint();
}

void EditorRangeSection::PdfPageBT_Action()
{
    // The range and the numbering are checked before any label is written;
    // a refusal keeps the section as it is, so that the user can correct it.
    const RangeAnswer answer = takeRange();
    if (answer == RangeAnswer::Stop)
        return;
    // An empty list skips the numbering but still reaches the reset below. A refused numbering
    // returns here, which keeps the fields for correction.
    if (answer == RangeAnswer::Go && !mSetPageNum())
        return;
    resetNumbering();
}

// Collects the settings from the controls, has them checked as a whole, and writes only when there
// is no refusal. That order is what lets false mean an untouched table. The range itself is taken
// as already checked by takeRange().
bool EditorRangeSection::mSetPageNum()
{
    const RowRange::Rows range = RowRange::fromFields(m_StartTF->text(), m_EndTF->text());
    BookPageNumbering::Settings settings;
    settings.first = range.first;
    settings.last = range.last;
    settings.start = Numbers::readInteger(m_InitialValueTF->text());
    settings.step = m_StepPU->currentIndex() + 1;
    settings.form = m_ChifferPU->currentIndex();
    // The index is the volume number itself, with 0 for "none". A popup without a selection
    // reports -1, which is raised to 0.
    settings.volume = qMax(0, m_VolNumPU->currentIndex());
    const QString refusal = BookPageNumbering::refusal(settings);
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return false;
    }
    // The distance between the first and the last row, not their count: ten rows give 9.
    const qint64 steps = range.last - range.first;
    showProgress(0, steps);
    BookPageNumbering::write(m_window.pageTable(), settings, [this](qint64 done) { m_PB->setValue(int(done)); });
    showProgress(steps, steps);
    // Saved here, as the caller only resets the controls afterwards. No undo copy is taken: that
    // copy holds the contents column, so the popup's Undo does not bring back book pages.
    m_window.document().save();
    return true;
}

// Returns the controls to the state make() gives them: empty range, Arabic, normal interval, no
// volume, start value 1. A default changed in one place has to be changed in the other.
void EditorRangeSection::resetNumbering()
{
    m_StartTF->clear();
    m_EndTF->clear();
    m_ChifferPU->setCurrentIndex(0);
    m_StepPU->setCurrentIndex(0);
    m_VolNumPU->setCurrentIndex(0);
    m_InitialValueTF->setText(QStringLiteral("1"));
}

// Clears first, so that a repeated call does not double the entries; the earlier choice is lost
// and "none" is selected again. "none" has to stay in front, as it makes each index equal its
// volume: index 7 is volume 7.
void EditorRangeSection::VolNumPU_Open()
{
    m_VolNumPU->clear();
    m_VolNumPU->addItem(QStringLiteral("none"));
    for (int volume = 1; volume <= 99; ++volume)
        m_VolNumPU->addItem(QString::number(volume));
    m_VolNumPU->setCurrentIndex(0);
}

void EditorRangeSection::JumpSelPageBV_Action()
{
    const int row = m_window.selectedRow();
    if (row < 0) {
        Dialogs::instance().message(QStringLiteral("To use this button, you have to select an item in the list."));
        return;
    }
    // When the shift is refused, the selection stays where it is. After a successful one it moves
    // to the next row.
    if (!ListRowOperations::shiftBookPagesDown(m_window.pageTable(), row))
        return;
    m_window.selectRow(row + 1);
}
