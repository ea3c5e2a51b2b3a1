// The menu commands the editor serves while it is in front, reached by their
// shortcut keys or chosen from the shared menu bar.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "shell/MenuRouter.h"
#include "shell/WindowPlacement.h"
#include "data/EditorPageTable.h"
#include "platform/BevelButton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

class EditWindowMenus : public EditorTest {
protected:
    EditWindowMenus()
    {
        openEditor();
        session.dialogs.folderAnswers.enqueue(makePackage(QStringLiteral("Steps"), "i\tfirst\nii\tsecond\niii\tthird\n", 3));
        editor->dataSection().EditDATABV()->click();
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, key, modifiers);
    }
};

} // namespace

TEST_F(EditWindowMenus, BackAndNextStepThroughTheRowsAndLeaveTheCaretAtTheEndOfTheEntry)
{
    const Qt::KeyboardModifiers cmdShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        int row;
        const char* entry;
    } steps[] = {
        {Qt::Key_Down, 0, "first"},   // no selection: the first row
        {Qt::Key_Down, 1, "second"},
        {Qt::Key_Down, 2, "third"},
        {Qt::Key_Down, 2, "third"},   // the last row stays
        {Qt::Key_Up, 1, "second"},
        {Qt::Key_Up, 0, "first"},
        {Qt::Key_Up, 0, "first"},     // the first row stays
    };
    for (const auto& step : steps) {
        key(step.key, cmdShift);
        EXPECT_EQ(editor->selectedRow(), step.row);
        EXPECT_EQ(editor->entry().ContentsTF()->text(), QString::fromUtf8(step.entry));
        EXPECT_EQ(QApplication::focusWidget(), editor->entry().ContentsTF());
        EXPECT_EQ(editor->entry().ContentsTF()->cursorPosition(), editor->entry().ContentsTF()->text().size());
    }
    // Showing a row's contents is no change to the data.
    EXPECT_FALSE(editor->pDirtyFrag());

    // Typing after a step goes into that row; Cmd+S saves it.
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("!"));
    key(Qt::Key_Down, cmdShift);
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(QDir(library()).filePath(QStringLiteral("Steps.pkg/Data.txt"))),
              QByteArray("i\tfirst!\nii\tsecond\niii\tthird\n"));
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(EditWindowMenus, PlacementCommandsMoveTheEditorAndTheMainWindowsItemsDoNothing)
{
    const QRect area = WindowPlacement::availableArea(0);
    editor->move(area.left() + 200, area.top() + 150);
    const QSize size = editor->size();
    EXPECT_TRUE(MenuRouter::choose(editor, QStringLiteral("FitToScreen")));
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(area.left() + 10, area.top() + 30));
    EXPECT_EQ(editor->width(), size.width());
    // With one screen, "Move to the 2d window" leaves the editor where it is.
    EXPECT_TRUE(MenuRouter::choose(editor, QStringLiteral("MoveTo2dWin")));
    EXPECT_EQ(editor->geometry().topLeft(), QPoint(area.left() + 10, area.top() + 30));

    editor->resize(size.width() + 300, size.height() + 200);
    EXPECT_TRUE(MenuRouter::choose(editor, QStringLiteral("SpecialMinimizewindow")));
    EXPECT_EQ(editor->content()->size(), QSize(1000, 600));

    // Items that only the main window serves find nobody while the editor is in front.
    for (const char* name : {"PDFNext", "TabLeft", "TabRight", "FileExportData"})
        EXPECT_FALSE(MenuRouter::choose(editor, QString::fromLatin1(name))) << name;
    EXPECT_EQ(session.windowCount(), 0);
    EXPECT_TRUE(app->pEditMode);
}
