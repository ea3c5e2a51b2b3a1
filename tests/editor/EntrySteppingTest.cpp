// Typing the contents row after row: Next and Return, the automatic prefix
// and section number, the order check, and the prefix and suffix buttons.
#include "ContentsFixture.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "platform/BevelButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace {

class EntryStepping : public ContentsTest {
protected:
    QWidget* focused() const { return QApplication::focusWidget(); }
    void typeIntoFocus(const QString& text) { QTest::keyClicks(focused(), text); }
    void pressReturn(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), Qt::Key_Return, modifiers);
    }
    void choose(BevelButton* button, int row) { button->menu()->actions().at(row)->trigger(); }
};

} // namespace

TEST_F(EntryStepping, TenRowsTypedWithPrefixThenSectionNumbersAreSavedToDataTxt)
{
    openWith(QStringList(10, QString()));
    QTest::mouseClick(editor->entry().CheckBox1(), Qt::LeftButton);   // Return presses Next
    ASSERT_TRUE(editor->entry().CheckBox1()->isChecked());

    // Five headings: the prefix and suffix are added to each row left.
    editor->entry().AddTF1()->setText(QStringLiteral("<<"));
    editor->entry().AddTF2()->setText(QStringLiteral(">>"));
    editor->entry().AddCB()->setChecked(true);
    editor->selectRow(0);
    editor->entry().ContentsTF()->setFocus();
    for (const char* heading : {"Un", "Deux", "Trois", "Quatre", "Cinq"}) {
        ASSERT_EQ(focused(), editor->entry().ContentsTF());
        typeIntoFocus(QString::fromLatin1(heading));
        pressReturn();
    }
    EXPECT_EQ(editor->selectedRow(), 5);

    // Then section numbers: the first typed, the next ones accepted with Return.
    QTest::mouseClick(editor->entry().AddSectionNumCB(), Qt::LeftButton);
    ASSERT_EQ(focused(), editor->entry().NumTF());
    EXPECT_FALSE(editor->entry().AddCB()->isChecked());
    typeIntoFocus(QStringLiteral("12"));
    pressReturn();
    for (int accepted = 0; accepted < 3; ++accepted) {
        ASSERT_EQ(focused(), editor->entry().NumTF());
        EXPECT_EQ(editor->entry().NumTF()->selectedText(), editor->entry().NumTF()->text());
        pressReturn();
    }
    // A page without a section number: the field emptied, then Return.
    QTest::keyClick(focused(), Qt::Key_Backspace);
    pressReturn();
    EXPECT_EQ(editor->selectedRow(), 9);

    ASSERT_TRUE(editor->_FileSave_Action());
    EXPECT_EQ(readFile(editor->pDataFi()), QByteArray("\t<<Un>>\n\t<<Deux>>\n\t<<Trois>>\n\t<<Quatre>>\n\t<<Cinq>>\n"
                                                    "\t</§/_/12/>\n\t</§/_/13/>\n\t</§/_/14/>\n\t</§/_/15/>\n\t\n"));
    EXPECT_FALSE(editor->pDirtyFrag());
}

TEST_F(EntryStepping, NextStepsOneOrTwoRowsAndStopsOnTheLast)
{
    openWith({"a", "b", "c", "d", "e", "f"});
    const struct {
        int from;
        bool twoByTwo;
        int to;
    } cases[] = {
        {-1, false, 0}, {-1, true, 1}, {3, false, 4}, {3, true, 5}, {4, true, 5}, {5, false, 5},
    };
    for (const auto& c : cases) {
        editor->entry().StepTwoCB()->setChecked(c.twoByTwo);
        editor->selectRow(c.from);
        QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
        EXPECT_EQ(editor->selectedRow(), c.to) << c.from << (c.twoByTwo ? " 2 by 2" : "");
        EXPECT_EQ(editor->entry().ContentsTF()->text(), editor->pageTable().contents(c.to));
        EXPECT_EQ(focused(), editor->entry().ContentsTF());
        EXPECT_EQ(editor->entry().ContentsTF()->cursorPosition(), editor->entry().ContentsTF()->text().size());
    }
}

TEST_F(EntryStepping, ShiftReturnStepsBackWithoutAdditions)
{
    openWith({"a", "b", "c"});
    QTest::mouseClick(editor->entry().CheckBox1(), Qt::LeftButton);
    editor->entry().AddTF1()->setText(QStringLiteral("<<"));
    editor->entry().AddCB()->setChecked(true);
    editor->selectRow(2);
    editor->entry().ContentsTF()->setFocus();
    pressReturn(Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedRow(), 1);
    pressReturn(Qt::ShiftModifier);
    pressReturn(Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedRow(), 0);
    EXPECT_EQ(editor->pageTable().contents(2), "c");
    EXPECT_EQ(editor->pageTable().contents(1), "b");
}

TEST_F(EntryStepping, OutOfOrderEntryAsksAndYesKeepsTheRow)
{
    openWith({"<<beta>>", "", ""});
    editor->entry().CheckOderPU()->setCurrentIndex(1);   // alphabet
    editor->entry().AddTF1()->setText(QStringLiteral("<<"));
    editor->entry().AddTF2()->setText(QStringLiteral(">>"));
    editor->entry().AddCB()->setChecked(true);
    editor->selectRow(1);
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("Alpha"));

    session.dialogs.questionAnswers.enqueue(0);   // Yes: correct it
    QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
    EXPECT_EQ(session.dialogs.log.value(0),
              "question: The order of contents is not correct. If you want to modify the current data, push YES.");
    EXPECT_EQ(editor->selectedRow(), 1);
    EXPECT_EQ(editor->pageTable().contents(1), "Alpha");   // typed text is in the row already

    session.dialogs.questionAnswers.enqueue(1);   // No: go on as if in order
    QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
    EXPECT_EQ(editor->selectedRow(), 2);
    EXPECT_EQ(editor->pageTable().contents(1), "<<Alpha>>");

    // In order now: the stored "<<Alpha>>" is compared bare, without asking.
    session.dialogs.log.clear();
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("Gamma"));
    QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
    EXPECT_TRUE(session.dialogs.log.isEmpty()) << session.dialogs.log.join(u'\n').toStdString();
    EXPECT_EQ(editor->pageTable().contents(2), "<<Gamma>>");
}

TEST_F(EntryStepping, SectionNumberNeedsARowAndAFocusedFieldKeepsIt)
{
    openWith({"x", "y", "z"});
    QTest::mouseClick(editor->entry().AddSectionNumCB(), Qt::LeftButton);
    EXPECT_TRUE(editor->entry().UndoNumBT()->isEnabled());
    EXPECT_FALSE(editor->entry().AddCB()->isEnabled());
    EXPECT_FALSE(editor->entry().AddTF1()->isEnabled());
    QTest::keyClicks(editor->entry().NumTF(), QStringLiteral("7"));

    // No row selected: nothing is tagged and the number does not move on.
    editor->selectRow(-1);
    QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
    EXPECT_EQ(editor->selectedRow(), 0);
    EXPECT_EQ(editor->entry().NumTF()->text(), "7");
    EXPECT_EQ(editor->pageTable().contents(0), "x");

    // A click on Next keeps the focus, and so the number, in the field.
    ASSERT_EQ(focused(), editor->entry().NumTF());
    QTest::mouseClick(editor->entry().NextBT(), Qt::LeftButton);
    EXPECT_EQ(editor->pageTable().contents(0), "</§/_/7/>x");
    EXPECT_EQ(focused(), editor->entry().NumTF());
    EXPECT_EQ(editor->entry().NumTF()->text(), "8");

    // Undo takes the tag off the row above and comes back.
    QTest::mouseClick(editor->entry().UndoNumBT(), Qt::LeftButton);
    EXPECT_EQ(editor->pageTable().contents(0), "x");
    EXPECT_EQ(editor->selectedRow(), 1);

    // Moving to another control empties the suggestion.
    editor->entry().ContentsTF()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(editor->entry().NumTF()->text(), "");

    // Switching the mode off gives the prefix tools back, emptied.
    editor->entry().AddTF1()->setText(QStringLiteral("kept?"));
    QTest::mouseClick(editor->entry().AddSectionNumCB(), Qt::LeftButton);
    EXPECT_EQ(editor->entry().AddTF1()->text(), "");
    EXPECT_TRUE(editor->entry().AddCB()->isEnabled());
    EXPECT_FALSE(editor->entry().UndoNumBT()->isEnabled());
}

TEST_F(EntryStepping, PrefixButtonsWorkOnTheWholeTextOrTheSelection)
{
    openWith({"un, deux", ""});
    editor->selectRow(0);
    editor->entry().AddTF1()->setText(QStringLiteral("</Index/_/"));
    editor->entry().AddTF2()->setText(QStringLiteral("/>"));

    choose(editor->entry().AddBV1(), 1);
    EXPECT_EQ(editor->pageTable().contents(0), "</Index/_/un/>, </Index/_/deux/>");

    editor->entry().ContentsTF()->setText(QStringLiteral("voir chat,chien ici"));
    editor->entry().ContentsTF()->setSelection(5, 10);   // "chat,chien"
    choose(editor->entry().AddBV2(), 1);
    EXPECT_EQ(editor->pageTable().contents(0), "voir </Index/_/chat/>, </Index/_/chien/> ici");

    editor->entry().ContentsTF()->deselect();
    choose(editor->entry().AddBV2(), 0);   // nothing selected: nothing inserted
    EXPECT_EQ(editor->pageTable().contents(0), "voir </Index/_/chat/>, </Index/_/chien/> ici");
}
