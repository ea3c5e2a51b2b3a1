// Typing a row's contents and stepping on: the entry field and the palette
// mirroring each other, Next, the order check, the automatic prefix and suffix
// and the automatic section number.
#include "editor/EditWindow.h"
#include "shell/AppContext.h"

#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "editor/EntryAdditions.h"
#include "platform/EventHook.h"
#include "editor/OrderCheck.h"
#include "editor/SectionNumbers.h"
#include "platform/BevelButton.h"
#include "platform/ElidingItemDelegate.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

#include <algorithm>

namespace {

// Contents up to this length are edited in the entry field and the palette as
// they stand; a longer row (a whole text pasted into one page, say) would make
// every keystroke lay out megabytes: it is shown cut, read-only.
constexpr qsizetype kLongestEditedContents = 200'000;

// The spell-check choice, kept on the field for whatever checker is present.
constexpr auto kSpellCheckProperty = "spellCheck";

bool isLineEnd(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool shiftIsDown()
{
    return QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
}

void fillMenu(BevelButton* button, const QStringList& rows, const std::function<void(int)>& chosen)
{
    QMenu* menu = button->menu();
    menu->clear();
    for (int row = 0; row < rows.size(); ++row) {
        QAction* action = menu->addAction(rows[row]);
        QObject::connect(action, &QAction::triggered, button, [chosen, row] { chosen(row); });
    }
}

} // namespace

void EditWindow::ContentsTF_TextChange()
{
    // LB_Change is filling the field from the row, or the field shows a row
    // cut: nothing to write back.
    if (pProtect || m_ContentsTF->isReadOnly())
        return;
    const int row = selectedRow();
    if (row >= 0)
        rows().setText(row, EditorPageTable::ContentsColumn, m_ContentsTF->text());
}

void EditWindow::showSelectedContents()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString stored = rows().contents(row);
    // What the field shows of a row too long to edit is not the row, and is
    // never written back over it; the palette follows the field.
    const bool cut = stored.size() > kLongestEditedContents;
    const QString shown = cut ? ElidingItemDelegate::shownText(stored, ElidingItemDelegate::kMaxShownCharacters) : stored;
    m_ContentsTF->setReadOnly(cut);
    if (m_ContentsTF->text() == shown)
        return;
    const QScopedValueRollback<bool> filling(pProtect, true);
    m_ContentsTF->setText(shown);
}

void EditWindow::wireEntry()
{
    // After the row is written (ContentsTF_TextChange), the palette follows.
    // The field's text as it is now: the row's handler may have replaced the
    // text this signal carries (a row too long for the field is shown cut).
    connect(m_ContentsTF, &QLineEdit::textChanged, this, [this] {
        if (selectedRow() >= 0)
            mDrawOnPDF(m_ContentsTF->text());
    });
    // A click on Next must not take the focus from the section-number field:
    // leaving it empties it.
    m_NextBT->setFocusPolicy(Qt::NoFocus);
    connect(m_NextBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { NextBT_Action(shiftIsDown()); }); });
    connect(m_CheckBox1, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { CheckBox1_Action(); }); });
    connect(m_SpelleCheckCB, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { SpelleCheckCB_Action(); }); });
    m_ContentsTF->setProperty(kSpellCheckProperty, true);

    // While CheckBox1 makes Next the default button, Return in any field of
    // the editor presses it, with Shift stepping back.
    for (QLineEdit* field : m_content->findChildren<QLineEdit*>()) {
        EventHook::install(field, [this](QEvent* event) {
            if (event->type() != QEvent::KeyPress || !m_CheckBox1->isChecked())
                return false;
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (!isLineEnd(key))
                return false;
            const bool shift = key.modifiers() & Qt::ShiftModifier;
            AppContext::guarded([this, shift] { NextBT_Action(shift); });
            return true;
        });
    }

    AddBV1_Open();
    AddBV2_Open();
    connect(m_AddSectionNumCB, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { AddSectionNumCB_Action(); }); });
    connect(m_UndoNumBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { UndoNumBT_Action(); }); });
    EventHook::install(m_NumTF, [this](QEvent* event) {
        if (event->type() == QEvent::FocusOut) {
            // Another window coming up (a message, the palette) is not the
            // user moving on to another control.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                AppContext::guarded([this] { NumTF_LostFocus(); });
        }
        return false;
    });
    wirePatternMenu();
}

// --- The entry and the palette ----------------------------------------------------

void EditWindow::mDrawOnPDF(const QString& text)
{
    DrawWin* palette = DrawWin::existing();
    if (palette && palette->pProtectMe)
        return;
    palette = DrawWin::instance();
    palette->pProtectEditWin = true;
    palette->TA()->setText(text);
    // A row shown cut in the entry field is shown cut here too, and is not edited here either.
    palette->TA()->setReadOnly(m_ContentsTF->isReadOnly());
    palette->pProtectEditWin = false;
}

void EditWindow::CheckBox1_Action()
{
    // Typing in the editor with Return on Next, or typing in the palette.
    m_NextBT->setDefault(m_CheckBox1->isChecked());
    if (m_CheckBox1->isChecked())
        DrawWin::instance()->hide();
    else
        DrawWin::instance()->show();
}

void EditWindow::SpelleCheckCB_Action()
{
    m_ContentsTF->setProperty(kSpellCheckProperty, m_SpelleCheckCB->isChecked());
}

// --- Next ----------------------------------------------------------------------

void EditWindow::NextBT_Action(bool shift)
{
    if (shift) {
        selectRow(std::max(0, selectedRow() - 1));
        return;
    }
    mListNext();
}

void EditWindow::mListNext()
{
    if (rows().rowCount() == 0)
        return;
    if (!mOrderIsOK()) {
        const int answer = Dialogs::instance().question(
            QStringLiteral("The order of contents is not correct. If you want to modify the current data, push YES."),
            {QStringLiteral("Yes"), QStringLiteral("No")});
        if (answer != 1)
            return;
    }
    if (m_AddCB->isChecked())
        mAddToContents(EntryAdditions::WholeItem);
    if (m_AddSectionNumCB->isChecked())
        mAddSectionNum();

    const int step = m_StepTwoCB->isChecked() ? 2 : 1;
    selectRow(std::min(selectedRow() + step, rows().rowCount() - 1));

    if (m_AddSectionNumCB->isChecked()) {
        m_NumTF->setFocus();
        m_NumTF->selectAll();
    } else {
        m_ContentsTF->setFocus();
        m_ContentsTF->deselect();
        m_ContentsTF->end(false);
    }
    DrawWin::instance()->TA()->setText(m_ContentsTF->text());
}

bool EditWindow::mOrderIsOK()
{
    const auto kind = OrderCheck::Kind(m_CheckOderPU->currentIndex());
    const int selected = selectedRow();
    const int distance = m_StepTwoCB->isChecked() ? 2 : 1;
    const int previousRow = OrderCheck::comparisonRow(selected >= 0 ? 1 : 0, selected, distance);
    if (kind == OrderCheck::None || previousRow < 0)
        return true;
    OrderCheck::Entries entries;
    entries.current = m_ContentsTF->text();
    entries.previous = rows().contents(previousRow);
    entries.withNext = m_AddCB->isChecked();
    entries.prefix = m_AddTF1->text();
    entries.suffix = m_AddTF2->text();
    return OrderCheck::isInOrder(kind, entries);
}

// --- Prefix and suffix -----------------------------------------------------------

QString EditWindow::mAdd(const QString& prefix, const QString& suffix, const QString& item)
{
    return EntryAdditions::mAdd(prefix, suffix, item);
}

void EditWindow::mAddToContents(int mode)
{
    if (mode != EntryAdditions::WholeItem && mode != EntryAdditions::CommaItems)
        return;
    m_ContentsTF->setText(EntryAdditions::addToText(m_AddTF1->text(), m_AddTF2->text(), m_ContentsTF->text(), mode));
}

void EditWindow::mAddToSelection(int mode)
{
    if (mode != EntryAdditions::WholeItem && mode != EntryAdditions::CommaItems)
        return;
    if (!m_ContentsTF->hasSelectedText())
        return;
    m_ContentsTF->insert(
        EntryAdditions::addToText(m_AddTF1->text(), m_AddTF2->text(), m_ContentsTF->selectedText(), mode));
}

void EditWindow::AddBV1_Open()
{
    fillMenu(m_AddBV1, {QStringLiteral("The whole item"), QStringLiteral("Every item separted with a comma")},
             [this](int mode) { AppContext::guarded([this, mode] { AddBV1_Action(mode); }); });
}

void EditWindow::AddBV2_Open()
{
    fillMenu(m_AddBV2,
             {QStringLiteral("the whole selection"),
              QStringLiteral("every item separted with a comma within the selection")},
             [this](int mode) { AppContext::guarded([this, mode] { AddBV2_Action(mode); }); });
}

void EditWindow::AddBV1_Action(int mode)
{
    mAddToContents(mode);
}

void EditWindow::AddBV2_Action(int mode)
{
    mAddToSelection(mode);
}

// --- Section numbers ---------------------------------------------------------------

void EditWindow::mAddSectionNum()
{
    const QString number = m_NumTF->text();
    // Without a single row there is no page to tag, so the count stays too.
    if (number.isEmpty() || selectedRow() < 0) {
        m_NumTF->setFocus();
        return;
    }
    m_ContentsTF->setText(SectionNumbers::tagged(number, m_ContentsTF->text()));
    m_NumTF->setText(SectionNumbers::next(number));
}

void EditWindow::AddSectionNumCB_Action()
{
    const bool on = m_AddSectionNumCB->isChecked();
    m_AddCB->setChecked(false);
    m_AddCB->setEnabled(!on);
    m_AddTF1->clear();
    m_AddTF2->clear();
    for (QWidget* control : {static_cast<QWidget*>(m_AddTF1), static_cast<QWidget*>(m_AddTF2),
                             static_cast<QWidget*>(m_AddBV1), static_cast<QWidget*>(m_AddBV2)})
        control->setEnabled(!on);
    m_UndoNumBT->setEnabled(on);
    m_NumTF->setEnabled(on);
    m_NumTF->setFocus();
    m_NumTF->selectAll();
}

void EditWindow::UndoNumBT_Action()
{
    const int row = selectedRow();
    selectRow(std::max(row - 1, 0));
    m_ContentsTF->setText(SectionNumbers::withoutFirstTag(m_ContentsTF->text()));
    selectRow(row);
}

void EditWindow::NumTF_LostFocus()
{
    m_NumTF->clear();
}
