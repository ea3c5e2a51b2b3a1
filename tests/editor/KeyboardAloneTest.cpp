// The editor used with the keyboard alone and through an assistive tool: Tab
// reaches every button in the order of the form, Space presses it, the page
// list hands Tab on, and every check box does the same whichever road ticks
// it.
#include "EditorWindowsFixture.h"
#include "editor/DrawWin.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"

#include "data/EditorPageTable.h"
#include "platform/BevelButton.h"
#include "support/app/CheckBoxRoads.h"
#include "support/app/TabChain.h"

#include <QApplication>
#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

class KeyboardAlone : public EditorWindowsTest {
protected:
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }
    int selectedRow() const
    {
        const QModelIndexList rows = editor->LB()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
};

} // namespace

TEST_F(KeyboardAlone, TabWalksTheLeftHalfTopToBottomThenTheRightHalf)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    makeNewData(QStringLiteral("Walk"), 3);
    ASSERT_EQ(editor->pageTable().rowCount(), 3);
    editor->dataSection().NewDataNameTF()->setFocus();
    // Disabled buttons (undo, the list's Add and Remove while the rows match
    // the PDF) are passed over until they can act.
    const QStringList forwards{
        "NewDataBV", "EditDATABV", "OpenDatafolderBT",                          // A
        "SwitchModeCB", "LB",                                                     // the list
        "CheckBox1", "NextBT", "ContentsTF", "AddCB", "AddTF1", "AddTF2", "AddBV2", "SpelleCheckCB", "StepTwoCB",
        "CheckOderPU", "PatternPU", "AddBV1",                                     // B
        "AddSectionNumCB", "NumTF",                                               // C
        "DataPasteBV",                                                            // D
        "JumpSelPageBV", "StartTF", "StartBV", "FirstItemBT", "EndTF", "EndBV", "LastItemBT", "SpecialFuncPU",
        "PdfPageBT", "VolNumPU", "InitialValueTF", "ChifferPU", "StepPU",         // E, column by column
        "PushButton1", "segment0", "segment1", "ReloardBV", "LaunchBV", "PDFView", // the right half
        "NewDataNameTF"};
    EXPECT_EQ(TabChain::walk(editor), forwards);
    QStringList backwards(forwards.crbegin() + 1, forwards.crend());
    backwards << "NewDataNameTF";
    EXPECT_EQ(TabChain::walk(editor, true), backwards);
}

TEST_F(KeyboardAlone, ADataIsOpenedAndMadeAndTheListLeftWithTabAndSpaceAlone)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    const QString package = makePackage(QStringLiteral("Keys"), "i\tone\nii\ttwo\n", 2);

    // Open ...: Tab to it, Space.
    editor->dataSection().NewDataNameTF()->setFocus();
    session.dialogs.folderAnswers.enqueue(package);
    ASSERT_TRUE(TabChain::tabTo(editor->dataSection().EditDATABV()));
    press(Qt::Key_Space);
    EXPECT_EQ(rows(), (QStringList{"1|i|one", "2|ii|two"}));
    EXPECT_EQ(editor->pDataFi(), package + QStringLiteral("/Data.txt"));

    // The list: Tab leaves it at once, Shift+Tab too, and neither moves
    // its selection; the arrows move between rows.
    ASSERT_TRUE(TabChain::tabTo(editor->LB()));
    press(Qt::Key_Down);
    const int row = selectedRow();
    ASSERT_GE(row, 0);
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), editor->entry().CheckBox1());
    EXPECT_EQ(selectedRow(), row);
    editor->LB()->setFocus();
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), editor->SwitchModeCB());
    EXPECT_EQ(selectedRow(), row);

    // New ...: the name typed, then Tab to New ... and Space.
    ASSERT_TRUE(TabChain::tabTo(editor->dataSection().NewDataNameTF()));
    QTest::keyClicks(editor->dataSection().NewDataNameTF(), QStringLiteral("Fresh"));
    session.dialogs.fileAnswers.enqueue(makePdf(QStringLiteral("Fresh source.pdf"), 3));
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), editor->dataSection().NewDataBV());
    press(Qt::Key_Space);
    EXPECT_EQ(editor->pageTable().rowCount(), 3);
    EXPECT_TRUE(session.dialogs.messages.contains(QStringLiteral("新しいデータが作成されました。")));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Fresh.pkg"));
}

TEST_F(KeyboardAlone, EveryBoxDoesWhatItsClickDoesWhicheverRoadTicksIt)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    makeNewData(QStringLiteral("Boxes"), 3);
    EditorEntrySection& entry = editor->entry();
    DrawWin* palette = DrawWin::instance();
    palette->show();
    const struct {
        QCheckBox* box;
        std::function<bool()> on;    // what the ticked box has done
        std::function<bool()> off;   // what the cleared box has done
    } boxes[] = {
        // "Return presses Next": Next is the default button and the palette goes.
        {entry.CheckBox1(), [&] { return entry.NextBT()->isDefault() && palette->isHidden(); },
         [&] { return !entry.NextBT()->isDefault() && palette->isVisible(); }},
        // Section numbers: prefix and suffix are shut, undo and the number open.
        {entry.AddSectionNumCB(),
         [&] { return !entry.AddTF1()->isEnabled() && !entry.AddTF2()->isEnabled() && entry.UndoNumBT()->isEnabled(); },
         [&] { return entry.AddTF1()->isEnabled() && entry.AddTF2()->isEnabled() && !entry.UndoNumBT()->isEnabled(); }},
        {entry.SpelleCheckCB(), [&] { return entry.ContentsTF()->property("spellCheck").toBool(); },
         [&] { return !entry.ContentsTF()->property("spellCheck").toBool(); }},
        {editor->SwitchModeCB(), [&] { return editor->pageSection().pViewMode == 1; },
         [&] { return editor->pageSection().pViewMode == 0; }},
        {palette->SpellCheckCB(), [&] { return palette->TA()->property("spellCheck").toBool(); },
         [&] { return !palette->TA()->property("spellCheck").toBool(); }},
    };
    for (const auto& b : boxes)
        CheckBoxRoads::expectSameByEveryRoad(b.box, b.on, b.off);
}

TEST_F(KeyboardAlone, ABevelButtonWithTheFocusShowsAFocusFrame)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    makeNewData(QStringLiteral("Frame"), 2);
    BevelButton* first = editor->range().FirstItemBT();
    editor->range().StartTF()->setFocus();
    const QImage without = first->grab().toImage();
    ASSERT_TRUE(TabChain::tabTo(first));
    const QImage with = first->grab().toImage();
    EXPECT_NE(with, without) << "the focused button looks as it did without the focus";
    // A click leaves the focus where it was.
    editor->range().StartTF()->setFocus();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), editor->range().StartTF());
}
