// The list as a whole: paste from the clipboard, Add and Remove against the
// PDF, Jump sel. page; and the "Auto input" pattern menu.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "editor/HelpWin.h"
#include "editor/HelpLabel.h"
#include "platform/BevelButton.h"
#include "support/app/PopupChoice.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QEnterEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// The full message expected when pasted text runs past the last row; the tests compare it word for
// word.
const QString kOverflow = QStringLiteral(
    "クリップボード内のデーターがオーバーフローしたので、リスト内にすべてを流し込むことができませんでした。");

// Drives the editor window through its own controls and reads the result from the list, the entry
// fields and the log of dialogs.
class ListRows : public EditorTest {
protected:
    // Each line of data is a book page, a tab and the contents. The window is opened on the first
    // call only, so a second call loads other data into the same editor.
    void openWith(const QByteArray& data, int pages, const QString& name = QStringLiteral("Livre"))
    {
        const QString package = makePackage(name, data, pages);
        if (!editor)
            openEditor();
        ASSERT_NE(editor, nullptr);
        editor->dataSection().mOpenData(package);
    }
    // The mode is the position in the paste button's menu: 0 overwrites the contents and 2 adds
    // the text after them. The clipboard has to be set before the action is triggered.
    void paste(const QString& text, int mode)
    {
        QGuiApplication::clipboard()->setText(text);
        editor->rowsSection().DataPasteBV()->menu()->actions().at(mode)->trigger();
    }
    // Sends the enter event directly, so its handler has run by the time this returns and the real
    // pointer plays no part.
    void pointerEnters(QWidget* control)
    {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(control, &enter);
    }
    // Separators are counted as rows too and appear here as empty strings, so they shift the index
    // of what follows.
    QStringList patternRows() const
    {
        QStringList texts;
        for (int i = 0; i < editor->entry().PatternPU()->count(); ++i)
            texts << editor->entry().PatternPU()->itemText(i);
        return texts;
    }
    QString patternFile() const { return QDir(app->pDataFolder).filePath(QStringLiteral("EditWindowFormatMenu.txt")); }
};

} // namespace

TEST_F(ListRows, PasteFillsRowsRefreshesTheEntryAndReportsTextLeftOver)
{
    openWith("1\tx0\n2\tx1\n3\tx2\n", 3);
    // No row is selected yet, so the paste only asks for a start row.
    paste(QStringLiteral("a\nb"), 0);
    EXPECT_EQ(session.dialogs.log, QStringList{"流し込みを開始する行をリスト上で選んでください。"});

    editor->selectRow(1);
    session.dialogs.log.clear();
    paste(QStringLiteral("a\r\nb\n"), 0);
    EXPECT_EQ(rows(), (QStringList{"1|1|x0", "2|2|a", "3|3|b"}));
    EXPECT_TRUE(session.dialogs.log.isEmpty()) << "only an empty piece was left";
    // The pasted row is the selected one, so the entry field must take over the new text. Were it
    // still showing "x1", the next keystroke would write "x1!" back over the paste.
    EXPECT_EQ(editor->entry().ContentsTF()->text(), "a");
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("!"));
    EXPECT_EQ(editor->pageTable().contents(1), "a!") << "the next keystroke edits the pasted text";

    editor->selectRow(2);
    // Row 2 holds "b" from the paste before, so "c" makes it "bc"; "d" finds no row and brings up
    // the overflow message.
    paste(QStringLiteral("c\nd"), 2);
    EXPECT_EQ(editor->pageTable().contents(2), "bc");
    EXPECT_EQ(session.dialogs.log, QStringList{kOverflow});
    EXPECT_TRUE(editor->pDirtyFrag());
}

TEST_F(ListRows, AddAndRemoveMakeTheListMatchThePdf)
{
    // Two rows against three pages: Add is open and supplies the missing third row with both
    // fields empty.
    openWith("i\ta\nii\tb\n", 3);
    ASSERT_TRUE(editor->rowsSection().LIstAddBV()->isEnabled());
    QTest::mouseClick(editor->rowsSection().LIstAddBV(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"1|i|a", "2|ii|b", "3||"}));
    EXPECT_FALSE(editor->rowsSection().LIstAddBV()->isEnabled());
    EXPECT_FALSE(editor->rowsSection().ListRemoveBV()->isEnabled());

    // Now three rows stand against two pages, and Remove drops the last row together with its
    // text.
    openWith("i\ta\nii\tb\niii\tc\n", 2, QStringLiteral("Autre"));
    ASSERT_TRUE(editor->rowsSection().ListRemoveBV()->isEnabled());
    QTest::mouseClick(editor->rowsSection().ListRemoveBV(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"1|i|a", "2|ii|b"}));
    EXPECT_FALSE(editor->rowsSection().ListRemoveBV()->isEnabled());
}

TEST_F(ListRows, JumpSelPageShiftsTheBookPagesDown)
{
    openWith("9\ta\n10\tb\n11\tc\n12\td\n", 4);
    QTest::mouseClick(editor->range().JumpSelPageBV(), Qt::LeftButton);
    EXPECT_EQ(session.dialogs.log, QStringList{"To use this button, you have to select an item in the list."});

    editor->selectRow(1);
    // From row 1 on, "10" and "11" move down one row and "12" is lost, while the contents stay
    // put. The selection moves on to row 2, where "10" now stands.
    QTest::mouseClick(editor->range().JumpSelPageBV(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"1|9|a", "2||b", "3|10|c", "4|11|d"}));
    EXPECT_EQ(editor->selectedRow(), 2);

    editor->selectRow(3);
    // On the last row the button changes nothing and says nothing: the log still holds just the
    // message from the first click.
    QTest::mouseClick(editor->range().JumpSelPageBV(), Qt::LeftButton);
    EXPECT_EQ(rows(), (QStringList{"1|9|a", "2||b", "3|10|c", "4|11|d"}));
    EXPECT_EQ(session.dialogs.log.size(), 1);
}

TEST_F(ListRows, PatternMenuIsRebuiltFromItsFileWhenThePointerEnters)
{
    openWith("\t<//_/chat/></Glossaire/_/mot/>\n\t<<Titre>>\n\tnu\n", 3);
    EXPECT_EQ(editor->entry().PatternPU()->count(), 0);
    // With the file gone, the pointer's entry has to write it anew with the default patterns
    // before the menu can be built.
    QFile::remove(patternFile());
    pointerEnters(editor->entry().PatternPU());
    EXPECT_TRUE(QFile::exists(patternFile()));
    const QStringList defaults{"<<...>>", "<//_/.../>", "</Index/_/.../>", "</Index des noms propres/_/.../>",
                               "</Glossaire/_/.../>", "</Bibliographie/_/.../>", "<//_/[...]/>"};
    // Two rows come before the seven defaults, so the patterns sit at indexes 2 to 8.
    const QStringList framed = QStringList{"選択項目のパターンを取り込む", ""} + defaults
                               + QStringList{"", "このメニューの編集方法を示す"};
    EXPECT_EQ(patternRows(), framed);
    EXPECT_EQ(editor->entry().PatternPU()->currentIndex(), -1);

    // A pattern row fills both fields and gives the entry the focus.
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), 8));
    // Row 8 is "<//_/[...]/>"; the part before the dots goes to the first field and the part after
    // them to the second.
    EXPECT_EQ(editor->entry().AddTF1()->text(), "<//_/[");
    EXPECT_EQ(editor->entry().AddTF2()->text(), "]/>");
    EXPECT_EQ(QApplication::focusWidget(), editor->entry().ContentsTF());
    EXPECT_EQ(editor->entry().PatternPU()->currentIndex(), -1);

    // The first row takes the selected row's pattern: one entry's head only.
    editor->selectRow(0);
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), 0));
    // The selected row holds two entries; only the first, "<//_/chat/>", is used, and its text
    // "chat" is left out.
    EXPECT_EQ(editor->entry().AddTF1()->text(), "<//_/");
    EXPECT_EQ(editor->entry().AddTF2()->text(), "/>");
    editor->selectRow(1);
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), 0));
    EXPECT_EQ(editor->entry().AddTF1()->text(), "<<");
    editor->selectRow(2);
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), 0));
    EXPECT_EQ(editor->entry().AddTF1()->text(), "<<") << "no markup: the fields stay";

    // The file is the user's: a line added shows at the next entry.
    QFile file(patternFile());
    ASSERT_TRUE(file.open(QIODevice::Append));
    // The leading line end puts the pattern on a line of its own, whether or not the file already
    // ends with one.
    file.write("\n[[...]]\n");
    file.close();
    pointerEnters(editor->entry().PatternPU());
    // Index 9 follows the last default at 8, the place the lower separator had before.
    EXPECT_EQ(patternRows().at(9), "[[...]]");

    // The last row opens the file.
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), editor->entry().PatternPU()->count() - 1));
    EXPECT_EQ(session.dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(patternFile())});
    EXPECT_EQ(editor->entry().PatternPU()->currentIndex(), -1);
}

TEST_F(ListRows, HelpLabelsAndThePatternMenuFillTheOneHelpWindow)
{
    openWith("\ta\n", 1);
    QTest::mouseClick(editor->HelpST(2), Qt::LeftButton);
    HelpWin* help = HelpWin::existing();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->TA()->toPlainText(), editor->pHelp.at(2));
    // The help window stands against the right edge of the editor: the editor's x plus its width.
    EXPECT_EQ(help->x(), editor->geometry().x() + editor->geometry().width());

    // The window is moved away first, so the next click has to bring it back to the editor's edge
    // as well as change its text.
    help->move(5, help->y());
    QTest::mouseClick(editor->HelpST(6), Qt::LeftButton);
    EXPECT_EQ(HelpWin::existing(), help) << "no second window";
    EXPECT_EQ(help->TA()->toPlainText(), editor->pHelp.at(6));
    EXPECT_EQ(help->x(), editor->geometry().x() + editor->geometry().width());

    // The menu is empty until the pointer enters; without this, count() - 1 would be -1 and no row
    // could be chosen.
    pointerEnters(editor->entry().PatternPU());
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->entry().PatternPU(), editor->entry().PatternPU()->count() - 1));
    EXPECT_TRUE(help->TA()->toPlainText().startsWith("このウィンドウとともに開かれたEditWindowFormatMenu.txt"));
    EXPECT_EQ(help->TA()->toPlainText().count(u'\n'), 3);

    // Escape pressed in the text area must do away with the window, not merely hide it, so
    // existing() finds none afterwards.
    QTest::keyClick(help->TA(), Qt::Key_Escape);
    flush();
    EXPECT_EQ(HelpWin::existing(), nullptr);
}
