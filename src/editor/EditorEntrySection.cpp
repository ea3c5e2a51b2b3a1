// Typing a row's contents and stepping on: the entry field and the palette
// mirroring each other, Next, the order check, the automatic prefix and suffix
// and the automatic section number.
#include "editor/EditorEntrySection.h"

#include "editor/EditWindow.h"
#include "editor/EntryText.h"
#include "shell/AppContext.h"

#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "editor/EditorControls.h"
#include "editor/HelpLabel.h"
#include "platform/CommandPopup.h"
#include "editor/EntryAdditions.h"
#include "platform/AccessibleNames.h"
#include "platform/CheckBoxes.h"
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
#include <limits>

using namespace EdgeLocks;
using namespace EditorControls;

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

EditorEntrySection::EditorEntrySection(EditWindow& window)
    : EditorSection(window)
{
    makeSectionB();
    makeSectionC();
    for (QLineEdit* field : {m_ContentsTF, m_AddTF1, m_AddTF2, m_NumTF})
        AccessibleNames::byHint(field);
    m_CheckBox1->setAccessibleName(QStringLiteral("Return presses Next"));
    AccessibleNames::byLabel(m_CheckOderPU, m_window.ST(19));
    AccessibleNames::byLabel(m_PatternPU, m_window.ST(16));
}

void EditorEntrySection::makeSectionB()
{
    place(boldLabel(QStringLiteral("B: Edit the selected item")), m_window.content(), {8, 286, 170, 20}, kLower,
          QStringLiteral("ST(6)"));
    m_CheckBox1 = place(new QCheckBox, m_window.content(), {180, 286, 20, 20}, kLower, QStringLiteral("CheckBox1"));
    m_NextBT = place(new QPushButton(QStringLiteral("Next")), m_window.content(), {202, 284, 50, 24}, kLower,
                     QStringLiteral("NextBT"));
    m_NextBT->setAutoDefault(false);
    m_NextBT->setDefault(false);
    m_ContentsTF = place(field(QString(), QStringLiteral("contents")), m_window.content(), {256, 285, 250, 22},
                         kLower, QStringLiteral("ContentsTF"));
    // A row's contents have no length limit: a cut field would save the cut text.
    m_ContentsTF->setMaxLength(std::numeric_limits<int>::max());

    m_AddCB = place(new QCheckBox(QStringLiteral("with next")), m_window.content(), {8, 310, 78, 20}, kLower,
                    QStringLiteral("AddCB"));
    m_AddTF1 = place(field(QString(), QStringLiteral("prefix")), m_window.content(), {88, 310, 193, 22}, kLower,
                     QStringLiteral("AddTF1"));
    place(label(QStringLiteral("+ contents +"), Qt::AlignCenter), m_window.content(), {283, 311, 88, 20}, kLower,
          QStringLiteral("ST(13)"));
    m_AddTF2 = place(field(QString(), QStringLiteral("suffix")), m_window.content(), {372, 310, 80, 22}, kLower,
                     QStringLiteral("AddTF2"));
    m_AddBV2 = place(bevel(QStringLiteral("Add"), true), m_window.content(), {455, 310, 52, 22}, kLower,
                     QStringLiteral("AddBV2"));

    m_SpelleCheckCB = place(new QCheckBox(QStringLiteral("spell check")), m_window.content(), {8, 336, 92, 20},
                            kLower, QStringLiteral("SpelleCheckCB"));
    m_StepTwoCB = place(new QCheckBox(QStringLiteral("2 by 2")), m_window.content(), {100, 336, 66, 20}, kLower,
                        QStringLiteral("StepTwoCB"));
    place(label(QStringLiteral("Check order: ")), m_window.content(), {168, 336, 80, 20}, kLower,
          QStringLiteral("ST(19)"));
    m_CheckOderPU = place(popup({QStringLiteral("none"), QStringLiteral("alphabet"), QStringLiteral("number")}, 0),
                          m_window.content(), {248, 335, 88, 20}, kLower, QStringLiteral("CheckOderPU"));
    place(label(QStringLiteral("Auto input: "), Qt::AlignRight | Qt::AlignVCenter), m_window.content(),
          {338, 336, 76, 20}, kLower, QStringLiteral("ST(16)"));
    m_PatternPU = place(commandPopup({}), m_window.content(), {416, 335, 91, 20}, kLower, QStringLiteral("PatternPU"));

    place(help(QStringLiteral("About the section B ...")), m_window.content(), {8, 358, 150, 18}, kLower,
          QStringLiteral("HelpST(1)"));
    m_AddBV1 = place(bevel(QStringLiteral("Add to the item"), true), m_window.content(), {160, 356, 124, 20}, kLower,
                     QStringLiteral("AddBV1"));
    place(line(QFrame::HLine), m_window.content(), {9, 379, 500, 4}, kLower, QStringLiteral("Sep(4)"));
}

void EditorEntrySection::makeSectionC()
{
    // C: section numbers.
    place(boldLabel(QStringLiteral("C: Add $ num.\uFF08use aflter B\uFF09")), m_window.content(), {8, 386, 198, 20},
          kLower, QStringLiteral("ST(17)"));
    place(help(QStringLiteral("About C ..."), true), m_window.content(), {208, 388, 66, 18}, kLower,
          QStringLiteral("HelpST(2)"));
    m_AddSectionNumCB = place(new QCheckBox(QStringLiteral("Incriment \u00A7 num:")), m_window.content(),
                              {8, 412, 125, 20}, kLower, QStringLiteral("AddSectionNumCB"));
    m_NumTF = place(field(QStringLiteral("1"), QStringLiteral("\u00A7 number"), true), m_window.content(),
                    {135, 411, 66, 22}, kLower, QStringLiteral("NumTF"));
    m_UndoNumBT = place(bevel(QStringLiteral("undo")), m_window.content(), {204, 411, 49, 22}, kLower,
                        QStringLiteral("UndoNumBT"));
    m_UndoNumBT->setEnabled(false);
    place(line(QFrame::HLine), m_window.content(), {9, 434, 250, 9}, kLower, QStringLiteral("Sep(6)"));
}

void EditorEntrySection::ContentsTF_TextChange()
{
    // LB_Change is filling the field from the row, or the field shows a row
    // cut: nothing to write back.
    if (pProtect || m_ContentsTF->isReadOnly())
        return;
    const int row = m_window.selectedRow();
    if (row >= 0)
        m_window.pageTable().setText(row, EditorPageTable::ContentsColumn, m_ContentsTF->text());
}

void EditorEntrySection::showSelectedContents()
{
    const int row = m_window.selectedRow();
    if (row < 0)
        return;
    const QString stored = m_window.pageTable().contents(row);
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

void EditorEntrySection::wire()
{
    connect(m_ContentsTF, &QLineEdit::textChanged, this,
            [this] { AppContext::guarded([this] { ContentsTF_TextChange(); }); });
    // After the row is written (ContentsTF_TextChange), the palette follows.
    // The field's text as it is now: the row's handler may have replaced the
    // text this signal carries (a row too long for the field is shown cut).
    connect(m_ContentsTF, &QLineEdit::textChanged, this, [this] {
        if (m_window.selectedRow() >= 0)
            showInPalette();
    });
    // What is typed in the palette comes into the field, and from there into the row.
    connect(&m_window.entryText(), &EntryText::written, this, [this](const QString& text, EntryText::Side side) {
        if (side == EntryText::Side::Palette)
            m_ContentsTF->setText(text);
    });
    // A click on Next must not take the focus from the section-number field:
    // leaving it empties it. Tab still reaches it.
    m_NextBT->setFocusPolicy(Qt::TabFocus);
    connect(m_NextBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { NextBT_Action(shiftIsDown()); }); });
    CheckBoxes::onChange(m_CheckBox1, this, [this] { AppContext::guarded([this] { CheckBox1_Action(); }); });
    CheckBoxes::onChange(m_SpelleCheckCB, this, [this] { AppContext::guarded([this] { SpelleCheckCB_Action(); }); });
    m_ContentsTF->setProperty(kSpellCheckProperty, true);

    // While CheckBox1 makes Next the default button, Return in any field of
    // the editor presses it, with Shift stepping back.
    for (QLineEdit* field : m_window.content()->findChildren<QLineEdit*>()) {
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
    CheckBoxes::onChange(m_AddSectionNumCB, this, [this] { AppContext::guarded([this] { AddSectionNumCB_Action(); }); });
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
    wirePaletteRequests();
}

QString EditorEntrySection::additionPrefix() const
{
    return m_AddTF1->text();
}

QString EditorEntrySection::additionSuffix() const
{
    return m_AddTF2->text();
}

void EditorEntrySection::dataReplaced()
{
    pProtect = false;
}

// --- The entry and the palette ----------------------------------------------------

void EditorEntrySection::wirePaletteRequests()
{
    EntryText& shared = m_window.entryText();
    // The palette got the keyboard: what is typed next must land in a row.
    connect(&shared, &EntryText::rowAsked, this, [this] {
        if (m_window.pageTable().rowCount() > 0 && m_window.selectedRow() < 0)
            m_window.selectRow(0);
    });
    // Return in the palette: Next; Shift+Return: one row back, with nothing added.
    connect(&shared, &EntryText::stepAsked, this, [this](EntryText::Step step) {
        if (step == EntryText::Step::Next) {
            mListNext();
        } else if (m_window.pageTable().rowCount() > 0) {
            m_window.selectRow(std::max(0, m_window.selectedRow() - 1));
        }
    });
}

void EditorEntrySection::showInPalette()
{
    // The palette follows the entry text; one made now starts from it. A row
    // shown cut in the entry field is shown cut there too, and is not edited
    // there either.
    EntryText& shared = m_window.entryText();
    DrawWin::instance()->follow(&shared);
    shared.write(m_ContentsTF->text(), EntryText::Side::Field, m_ContentsTF->isReadOnly());
}

void EditorEntrySection::CheckBox1_Action()
{
    // Typing in the editor with Return on Next, or typing in the palette.
    m_NextBT->setDefault(m_CheckBox1->isChecked());
    if (m_CheckBox1->isChecked())
        DrawWin::instance()->hide();
    else
        DrawWin::instance()->show();
}

void EditorEntrySection::SpelleCheckCB_Action()
{
    m_ContentsTF->setProperty(kSpellCheckProperty, m_SpelleCheckCB->isChecked());
}

// --- Next ----------------------------------------------------------------------

void EditorEntrySection::NextBT_Action(bool shift)
{
    if (shift) {
        m_window.selectRow(std::max(0, m_window.selectedRow() - 1));
        return;
    }
    mListNext();
}

void EditorEntrySection::mListNext()
{
    if (m_window.pageTable().rowCount() == 0)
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
    m_window.selectRow(std::min(m_window.selectedRow() + step, m_window.pageTable().rowCount() - 1));

    if (m_AddSectionNumCB->isChecked()) {
        m_NumTF->setFocus();
        m_NumTF->selectAll();
    } else {
        m_ContentsTF->setFocus();
        m_ContentsTF->deselect();
        m_ContentsTF->end(false);
    }
    showInPalette();
}

bool EditorEntrySection::mOrderIsOK()
{
    const auto kind = OrderCheck::Kind(m_CheckOderPU->currentIndex());
    const int selected = m_window.selectedRow();
    const int distance = m_StepTwoCB->isChecked() ? 2 : 1;
    const int previousRow = OrderCheck::comparisonRow(selected >= 0 ? 1 : 0, selected, distance);
    if (kind == OrderCheck::None || previousRow < 0)
        return true;
    OrderCheck::Entries entries;
    entries.current = m_ContentsTF->text();
    entries.previous = m_window.pageTable().contents(previousRow);
    entries.withNext = m_AddCB->isChecked();
    entries.prefix = m_AddTF1->text();
    entries.suffix = m_AddTF2->text();
    return OrderCheck::isInOrder(kind, entries);
}

// --- Prefix and suffix -----------------------------------------------------------

QString EditorEntrySection::mAdd(const QString& prefix, const QString& suffix, const QString& item)
{
    return EntryAdditions::mAdd(prefix, suffix, item);
}

void EditorEntrySection::mAddToContents(int mode)
{
    if (mode != EntryAdditions::WholeItem && mode != EntryAdditions::CommaItems)
        return;
    m_ContentsTF->setText(EntryAdditions::addToText(m_AddTF1->text(), m_AddTF2->text(), m_ContentsTF->text(), mode));
}

void EditorEntrySection::mAddToSelection(int mode)
{
    if (mode != EntryAdditions::WholeItem && mode != EntryAdditions::CommaItems)
        return;
    if (!m_ContentsTF->hasSelectedText())
        return;
    m_ContentsTF->insert(
        EntryAdditions::addToText(m_AddTF1->text(), m_AddTF2->text(), m_ContentsTF->selectedText(), mode));
}

void EditorEntrySection::AddBV1_Open()
{
    fillMenu(m_AddBV1, {QStringLiteral("The whole item"), QStringLiteral("Every item separted with a comma")},
             [this](int mode) { AppContext::guarded([this, mode] { AddBV1_Action(mode); }); });
}

void EditorEntrySection::AddBV2_Open()
{
    fillMenu(m_AddBV2,
             {QStringLiteral("the whole selection"),
              QStringLiteral("every item separted with a comma within the selection")},
             [this](int mode) { AppContext::guarded([this, mode] { AddBV2_Action(mode); }); });
}

void EditorEntrySection::AddBV1_Action(int mode)
{
    mAddToContents(mode);
}

void EditorEntrySection::AddBV2_Action(int mode)
{
    mAddToSelection(mode);
}

// --- Section numbers ---------------------------------------------------------------

void EditorEntrySection::mAddSectionNum()
{
    const QString number = m_NumTF->text();
    // Without a single row there is no page to tag, so the count stays too.
    if (number.isEmpty() || m_window.selectedRow() < 0) {
        m_NumTF->setFocus();
        return;
    }
    m_ContentsTF->setText(SectionNumbers::tagged(number, m_ContentsTF->text()));
    m_NumTF->setText(SectionNumbers::next(number));
}

void EditorEntrySection::AddSectionNumCB_Action()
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

void EditorEntrySection::UndoNumBT_Action()
{
    const int row = m_window.selectedRow();
    m_window.selectRow(std::max(row - 1, 0));
    m_ContentsTF->setText(SectionNumbers::withoutFirstTag(m_ContentsTF->text()));
    m_window.selectRow(row);
}

void EditorEntrySection::NumTF_LostFocus()
{
    m_NumTF->clear();
}
