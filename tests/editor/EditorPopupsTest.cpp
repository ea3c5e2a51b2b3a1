// The editor's popups act only on a choice: a command runs when its row is
// picked from the open list, never under the wheel, the arrow keys or typed
// letters over the closed popup; a setting changes under the wheel only while
// its popup has the keyboard focus.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "platform/BevelButton.h"
#include "support/app/PopupChoice.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

namespace {

// Positions in the Special popup count from 0 and include the separators: 25 is the line directly
// above Undo at 26. Inserting or moving a row in that popup shifts these numbers.
enum { DeleteRow = 6, SeparatorBeforeUndo = 25, UndoRow = 26 };

// The refusal test compares the dialog log with this text in full, so a change to the editor's
// wording has to be made here too.
const QString kPageCount = QStringLiteral(
    "To use this function, you have to match the page count of the pdf and the list. To do so, use the enabled "
    "button of the section F");

class EditorPopups : public EditorTest {
protected:
    // `data` becomes the list and `pages` the length of the PDF beside it. The two may disagree on
    // purpose, as in the refusal test with 2 rows and 3 pages.
    void openWith(const QByteArray& data, int pages)
    {
        package = makePackage(QStringLiteral("Livre"), data, pages);
        openEditor();
        ASSERT_NE(editor, nullptr);
        editor->dataSection().mOpenData(package);
        // Drops whatever opening the package logged, so later checks of the log see only what the
        // test itself caused.
        session.dialogs.log.clear();
    }
    // Reads the file from disk rather than the table, so a comparison shows what was really saved.
    QByteArray dataTxt() const { return readFile(package + QStringLiteral("/Data.txt")); }
    // One notch of the wheel (down when `notches` is negative) over `control`.
    static void wheel(QWidget* control, int notches)
    {
        const QPointF at = QRectF(control->rect()).center();
        // Qt counts the wheel angle in eighths of a degree, 120 for one usual notch of 15 degrees,
        // so -3 notches arrive as a single event of -360.
        QWheelEvent event(at, control->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(control, &event);
    }

    QString package;
};

TEST_F(EditorPopups, TheClosedSpecialPopupRunsNothingUnderTheWheelTheKeysOrTypedLetters)
{
    // Two rows and two pages agree, so no function would be refused for a mismatch, and a stray
    // run could show in the rows, the undo copy or the file.
    openWith("1\tone\n2\ttwo\n", 2);
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QStringLiteral("2"));
    editor->entry().AddTF1()->setText(QStringLiteral("X-"));   // the first row would show
    const QByteArray before = dataTxt();
    QComboBox* special = editor->range().SpecialFuncPU();

    // The first round runs without focus and the second with it, because a combo box may treat the
    // wheel differently in the two states.
    for (int notches : {-1, -3, 1})
        wheel(special, notches);
    EXPECT_FALSE(special->hasFocus()) << "the wheel gives it no focus";
    special->setFocus();
    for (int notches : {-1, 1})
        wheel(special, notches);
    // On a closed combo box, typed letters normally search for a row that starts with them and
    // make it current.
    QTest::keyClicks(special, QStringLiteral("De"));
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_End, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Right})
        QTest::keyClick(special, key);
    EXPECT_FALSE(PopupChoice::isOpen(special));

    // Down, Space and Return open the list; closing it picks nothing.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Return}) {
        QTest::keyClick(special, key);
        EXPECT_TRUE(PopupChoice::isOpen(special)) << key;
        // The key goes to the list's view, since the open list takes the keyboard in place of the
        // popup.
        QTest::keyClick(special->view(), Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(PopupChoice::isOpen(special)) << key;
    }
    flush();
    // -1 means no current row. A plain combo box would have moved to a row under these events.
    EXPECT_EQ(special->currentIndex(), -1);
    EXPECT_EQ(contents(), (QStringList{"one", "two"}));
    EXPECT_TRUE(editor->pBackUp().isEmpty()) << "no function ran, not even one that changes nothing";
    EXPECT_EQ(dataTxt(), before);
    EXPECT_TRUE(session.dialogs.log.isEmpty()) << session.dialogs.log.join(" | ").toStdString();
}

TEST_F(EditorPopups, ARowPickedFromTheOpenListRunsOnceAndTheFocusGoesBackToTheList)
{
    openWith("1\tone\n2\ttwo\n", 2);
    editor->range().StartTF()->setText(QStringLiteral("1"));
    // The range covers row 1 alone, so "two" must survive the Delete.
    editor->range().EndTF()->setText(QStringLiteral("1"));
    QComboBox* special = editor->range().SpecialFuncPU();
    special->setFocus();

    ASSERT_TRUE(PopupChoice::click(special, DeleteRow));
    // Delete empties the contents but keeps the row and its page number: "1\tone" is saved as
    // "1\t".
    EXPECT_EQ(contents(), (QStringList{"", "two"}));
    EXPECT_EQ(dataTxt(), "1\t\n2\ttwo\n");
    // The popup returns to no current row after a run, ready for the next choice.
    EXPECT_EQ(special->currentIndex(), -1);
    EXPECT_FALSE(special->hasFocus());
    EXPECT_EQ(QApplication::focusWidget(), editor->LB());

    // A click on the separator above Undo picks nothing: the list stays open
    // and the undo copy is the one Delete made.
    ASSERT_TRUE(PopupChoice::click(special, SeparatorBeforeUndo));
    EXPECT_TRUE(PopupChoice::isOpen(special));
    special->hidePopup();
    ASSERT_TRUE(PopupChoice::pressReturnOn(special, SeparatorBeforeUndo));
    EXPECT_TRUE(PopupChoice::isOpen(special)) << "Return on a separator picks nothing either";
    special->hidePopup();
    flush();
    EXPECT_EQ(dataTxt(), "1\t\n2\ttwo\n");
    ASSERT_TRUE(PopupChoice::click(special, UndoRow));
    // Getting "one" back shows that the separator picks in between did not replace the undo copy.
    EXPECT_EQ(contents(), (QStringList{"one", "two"}));
    EXPECT_EQ(dataTxt(), "1\tone\n2\ttwo\n");
    EXPECT_TRUE(session.dialogs.log.isEmpty()) << session.dialogs.log.join(" | ").toStdString();
}

TEST_F(EditorPopups, ARefusedRowCanBeChosenAgainAtOnce)
{
    openWith("1\tone\n2\ttwo\n", 3);
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QStringLiteral("2"));
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), DeleteRow));
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), DeleteRow));
    // Two equal entries show that the second choice of the same row was acted on as well, though
    // it was the row just chosen.
    EXPECT_EQ(session.dialogs.log, (QStringList{kPageCount, kPageCount}));
    EXPECT_EQ(contents(), (QStringList{"one", "two"}));

    // Once the list matches the PDF, the same row runs.
    editor->rowsSection().LIstAddBV()->click();
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), DeleteRow));
    // The added row brings the list from 2 rows to 3, as many as the PDF has pages, so Delete is
    // no longer refused.
    EXPECT_EQ(contents(), (QStringList{"", "", ""}));
}

TEST_F(EditorPopups, TheClosedPatternPopupFillsNothingUnderTheWheelOrTypedLetters)
{
    openWith("1\t<<one>>\n", 1);
    editor->selectRow(0);   // the first row would take its pattern
    QComboBox* patterns = editor->entry().PatternPU();
    QEvent enter(QEvent::Enter);   // the pointer entering rebuilds the rows
    QApplication::sendEvent(patterns, &enter);
    // Row 3 is picked below, so the rebuilt list needs at least four rows.
    ASSERT_GT(patterns->count(), 3);
    wheel(patterns, -2);
    patterns->setFocus();
    wheel(patterns, -1);
    QTest::keyClicks(patterns, QStringLiteral("<<"));
    QTest::keyClick(patterns, Qt::Key_End);
    EXPECT_EQ(patterns->currentIndex(), -1);
    EXPECT_EQ(editor->entry().AddTF1()->text(), "");
    EXPECT_EQ(editor->entry().AddTF2()->text(), "");
    EXPECT_TRUE(session.dialogs.log.isEmpty());

    // Shows that a real pick does fill both fields, so the empty fields above come from the
    // ignored input and not from a popup without effect.
    ASSERT_TRUE(PopupChoice::click(patterns, 3));
    EXPECT_EQ(editor->entry().AddTF1()->text(), "<//_/");
    EXPECT_EQ(editor->entry().AddTF2()->text(), "/>");
}

TEST_F(EditorPopups, ASettingPopupTurnsUnderTheWheelOnlyWhileItHasTheFocus)
{
    openWith("1\tone\n", 1);
    DrawWin* palette = DrawWin::existing();
    ASSERT_NE(palette, nullptr);
    // The popups belong to the editor and to the palette, and each needs at least two rows for the
    // step from 0 to 1.
    for (QComboBox* popup : {editor->entry().CheckOderPU(), editor->range().ChifferPU(), editor->range().StepPU(), editor->range().VolNumPU(),
                             palette->FontsPU(), palette->SizePU()}) {
        const std::string name = popup->objectName().toStdString();
        popup->setCurrentIndex(0);
        // A widget has the keyboard focus only in the active window, so the popup's own window is
        // activated on each turn of the loop.
        QApplication::setActiveWindow(popup->window());
        // Activating the window can give the focus back to the popup that held it, which would
        // spoil the check without focus.
        popup->clearFocus();
        wheel(popup, -1);
        EXPECT_EQ(popup->currentIndex(), 0) << name;
        EXPECT_FALSE(popup->hasFocus()) << name << ": the wheel takes no focus";
        popup->setFocus();
        wheel(popup, -1);
        // One notch down moves on by one row, from 0 to 1. The same notch left it at 0 without the
        // focus.
        EXPECT_EQ(popup->currentIndex(), 1) << name << ": with the focus the wheel turns it";
    }
}

} // namespace
