// Section A of the editor and the open data's package: new data from a
// chosen or dropped PDF, packages opened, rows saved, and the editor closed.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "platform/BevelButton.h"
#include "support/core/FileSizeLimit.h"
#include "support/core/FileTree.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The fixture's dialogs record plain messages in both `messages` and `log`, without a prefix in
// either.
const QString kCreated = QStringLiteral("新しいデータが作成されました。");
const QString kNoData = QStringLiteral("正常なデータが選択されませんでした");
const QString kSameName =
    QStringLiteral("同じ名前のデータがすでに存在します。データに別の名前をつけて、改めて、PDFを選択してください。");
// Questions appear in `log` with this prefix and not in `messages`, so this text must be compared
// with `log`.
const QString kEditExisting =
    QStringLiteral("question: このPDFから作成されたデータがすでに存在するようです。既存データを編集しますか");
const QString kMakeFromDrop =
    QStringLiteral("question: ドロップされたPDFから、新規データを作成しますが、よろしいですか。");

// The editor is open, without a data, when a test begins. A test that closes it sets `editor` to
// null and opens another before going on.
class EditWindowData : public EditorTest {
protected:
    EditWindowData() { openEditor(); }

    // Selects `row` with a click, as the user does.
    void clickRow(int row)
    {
        // visualRect() answers in the coordinates of the viewport, so the click must go there and
        // not to the table. The row has to be scrolled into view, or the point falls outside.
        QTableView* list = editor->LB();
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QString dataFile(const QString& name) const
    {
        // The path is joined by hand because QDir::filePath() would take a name beginning with ":"
        // for an absolute resource path and drop the library folder.
        return library() + u'/' + name + QStringLiteral(".pkg/Data.txt");
    }
    // A drop of `urls`: the first file is the one dropped.
    void drop(const QList<QUrl>& urls)
    {
        // The handler takes a single path, so the first file is picked here and the others are not
        // passed on. The list must not be empty.
        editor->dataSection().Event_DropObject(urls.first().toLocalFile());
        flush();
    }
};

} // namespace

TEST_F(EditWindowData, ANewDataHasARowPerPageAndWhatIsTypedIsSavedAndReadBackByteForByte)
{
    // Typing the name is what enables the "New" button, so it comes before the click.
    QTest::keyClicks(editor->dataSection().NewDataNameTF(), QStringLiteral("Annales"));
    EXPECT_TRUE(editor->dataSection().NewDataBV()->isEnabled());
    // The click returns after the whole creation has run, so the dialog's answer must already be
    // waiting.
    session.dialogs.fileAnswers.enqueue(makePdf(QStringLiteral("Annales 1907.pdf"), 3));
    editor->dataSection().NewDataBV()->click();

    EXPECT_EQ(session.dialogs.log, (QStringList{"chooseFile: PDFを選択", kCreated}));
    // The row's number, the book page and the contents, split by bars: three pages give three rows
    // with the last two parts empty.
    EXPECT_EQ(rows(), (QStringList{"1||", "2||", "3||"}));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Annales.pkg"));
    EXPECT_EQ(editor->dataSection().NewDataNameTF()->text(), QStringLiteral("Annales"));   // kept
    // Three rows against three pages: there is nothing to add or to remove.
    EXPECT_FALSE(editor->rowsSection().LIstAddBV()->isEnabled());
    EXPECT_FALSE(editor->rowsSection().ListRemoveBV()->isEnabled());
    EXPECT_TRUE(editor->pageSection().ReloardBV()->isEnabled());
    EXPECT_TRUE(editor->pageSection().LaunchBV()->isEnabled());
    // The package holds the link and the empty rows, as a save writes them.
    EXPECT_EQ(QDir(QDir(library()).filePath(QStringLiteral("Annales.pkg"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              (QStringList{"Annales 1907.pdf", "Data.txt"}));
    // An empty row is still a tab and a line end, so the number of rows can be read back from the
    // file.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Annales"))), "\t\n\t\n\t\n");
    EXPECT_FALSE(editor->pDirtyFrag());

    // Typing into the entry writes the selected row; a TAB or a line end
    // pasted into it becomes a space, so no later row moves.
    clickRow(1);
    // The second row was clicked, so the text goes to index 1 and the rows around it must stay
    // empty.
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("<<Chapter>>"));
    EXPECT_TRUE(editor->pDirtyFrag());
    // The tab is the separator between the two fields in Data.txt, so saved as it is, it would
    // split the contents in two.
    QApplication::clipboard()->setText(QStringLiteral(" a\tb"));
    QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_V, Qt::ControlModifier);
    // This goes straight to the table, past the entry field, and shows that a line end is replaced
    // there as well: "iii\n" becomes "iii" and a space.
    editor->pageTable().setText(2, EditorPageTable::BookPageColumn, QStringLiteral("iii\n"));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);   // File > Save
    EXPECT_FALSE(editor->pDirtyFrag());
    // Row 1 is untouched, row 2 has the typed and the pasted text, and row 3 keeps the space that
    // took the place of the line end.
    const QByteArray saved = "\t\n\t<<Chapter>> a b\niii \t\n";
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Annales"))), saved);

    // Opened again, the same rows; saved again, the same bytes.
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("Annales.pkg")));
    editor->dataSection().EditDATABV()->click();
    // The space after iii must survive the reading, or the second save would write other bytes
    // than the first.
    EXPECT_EQ(rows(), (QStringList{"1||", "2||<<Chapter>> a b", "3|iii |"}));
    EXPECT_EQ(editor->rowsSection().PDFpageST()->text(), QStringLiteral("PDF page: 3"));
    EXPECT_EQ(editor->rowsSection().ListPageST()->text(), QStringLiteral("List page: 3"));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Annales"))), saved);
    // The creation is the one message of the whole test: saving and opening again say nothing.
    EXPECT_EQ(session.dialogs.messages, QStringList{kCreated});
}

TEST_F(EditWindowData, ANewDataClosedAtOnceOpensAgainAndKeepsItsName)
{
    // The creation already writes the link and Data.txt, so the package is complete without a
    // later save.
    QTest::keyClicks(editor->dataSection().NewDataNameTF(), QStringLiteral("Annales"));
    session.dialogs.fileAnswers.enqueue(makePdf(QStringLiteral("Annales 1907.pdf"), 3));
    QTest::mouseClick(editor->dataSection().NewDataBV(), Qt::LeftButton);
    ASSERT_EQ(session.dialogs.messages, QStringList{kCreated});
    // Closed before anything is typed: nothing to save.
    QTest::mouseClick(editor->PushButton1(), Qt::LeftButton);
    flush();
    // The closed window is deleted, so the pointer is cleared before another editor is opened.
    editor = nullptr;

    openEditor();
    session.dialogs.messages.clear();
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("Annales.pkg")));
    QTest::mouseClick(editor->dataSection().EditDATABV(), Qt::LeftButton);
    // A data just created must open without a complaint about a missing or damaged Data.txt.
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join(u'|').toStdString();
    EXPECT_EQ(rows(), (QStringList{"1||", "2||", "3||"}));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Annales.pkg"));

    // Its name is taken: "New ..." with it is refused, and the data stays.
    const FileTree::Tree before = FileTree::read(library());
    // keyClicks() adds to what the field holds, so it is emptied first.
    editor->dataSection().NewDataNameTF()->clear();
    QTest::keyClicks(editor->dataSection().NewDataNameTF(), QStringLiteral("Annales"));
    // A readable PDF is ready, so the name alone can be the reason for the refusal.
    session.dialogs.fileAnswers.enqueue(makePdf(QStringLiteral("Other.pdf"), 2));
    QTest::mouseClick(editor->dataSection().NewDataBV(), Qt::LeftButton);
    EXPECT_EQ(session.dialogs.messages, QStringList{kSameName});
    EXPECT_EQ(FileTree::read(library()), before);
    EXPECT_EQ(rows(), (QStringList{"1||", "2||", "3||"}));
}

TEST_F(EditWindowData, ARefusedOrCancelledNewDataLeavesTheOpenDataAndTheLibraryAsTheyWere)
{
    makePackage(QStringLiteral("Kept"), "i\tfirst\n", 1);
    // "Group" is a plain folder that holds a package and "Empty" a folder with nothing in it; both
    // must come through the refusals unchanged.
    FileTree::write(library(), {{"Group/Inner.pkg/Data.txt", "\t\n"}, {"Empty", FileTree::kFolder}});
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("Kept.pkg")));
    editor->dataSection().EditDATABV()->click();
    clickRow(0);
    // This edit exists just in memory, so losing the open data would lose it.
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral(" typed"));
    // The tree is read after the typing, while Kept's Data.txt still has the old text; a save
    // caused by a refusal would make the trees differ.
    const FileTree::Tree before = FileTree::read(library());
    session.dialogs.log.clear();

    // `sameName` tells whether the refusal must be the message about a taken name. "Group" is
    // taken by a folder that is no package, and gets another message.
    const struct {
        QString name;
        bool sameName;
    } refused[] = {{QStringLiteral(" "), false}, {QStringLiteral("a/b"), false}, {QStringLiteral("."), false},
                   {QStringLiteral(".."), false}, {QStringLiteral("Kept"), true}, {QStringLiteral("Group"), false}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name.toStdString());
        // Cleared for each name, so the count of 1 below belongs to this name alone.
        session.dialogs.messages.clear();
        editor->dataSection().NewDataNameTF()->setText(c.name);
        editor->dataSection().NewDataBV()->click();
        ASSERT_EQ(session.dialogs.messages.size(), 1);
        // Both sides are truth values, so this also fails when an unusable name gets the message
        // for a taken one.
        EXPECT_EQ(session.dialogs.messages.first() == kSameName, c.sameName);
    }
    // No PDF asked for: the name was refused first.
    EXPECT_FALSE(session.dialogs.log.join('\n').contains(QStringLiteral("chooseFile")));
    // Cancelling the PDF dialog makes nothing, not even the empty folder.
    editor->dataSection().NewDataNameTF()->setText(QStringLiteral("Cancelled"));
    // No file answer is queued, which the dialog returns as cancelled.
    editor->dataSection().NewDataBV()->click();
    EXPECT_EQ(FileTree::read(library()), before);

    // The open data is still open, changes and all, and still saves.
    EXPECT_EQ(rows(), QStringList{"1|i|first typed"});
    EXPECT_TRUE(editor->pDirtyFrag());
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // The text typed before the refusals is written after them, to the file of the same data.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Kept"))), QByteArray("i\tfirst typed\n"));
}

TEST_F(EditWindowData, AnotherDataTakesThePlaceOnlyOnceItIsReadyAndTheFirstIsSaved)
{
    // First has two rows and Second one, so the rows show at once which data is open.
    makePackage(QStringLiteral("First"), "i\tone\nii\ttwo\n", 2);
    // The null byte array makes a package without a Data.txt, unlike an empty row, which would be
    // a tab and a line end.
    makePackage(QStringLiteral("Unsaved"), QByteArray(), 2);   // made, never saved
    makePackage(QStringLiteral("Second"), "1\tx\n", 1);
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("First.pkg")));
    editor->dataSection().EditDATABV()->click();
    clickRow(1);
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("!"));

    // A package without Data.txt, and a cancelled dialog, change nothing.
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("Unsaved.pkg")));
    editor->dataSection().EditDATABV()->click();
    // The queue is empty by now. One message for two clicks shows that the cancelled dialog says
    // nothing.
    editor->dataSection().EditDATABV()->click();   // cancelled
    EXPECT_EQ(session.dialogs.messages, QStringList{kNoData});
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("First.pkg"));
    EXPECT_EQ(rows(), (QStringList{"1|i|one", "2|ii|two!"}));
    EXPECT_TRUE(editor->pDirtyFrag());
    // The failed opening must not save either: the exclamation mark is in the table and not yet in
    // the file.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("First"))), QByteArray("i\tone\nii\ttwo\n"));

    // Opening another data saves the changed one first, without asking.
    session.dialogs.folderAnswers.enqueue(QDir(library()).filePath(QStringLiteral("Second.pkg")));
    editor->dataSection().EditDATABV()->click();
    // First's file now has the edit although nobody saved it, so the opening did.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("First"))), QByteArray("i\tone\nii\ttwo!\n"));
    EXPECT_EQ(rows(), QStringList{"1|1|x"});
    EXPECT_FALSE(editor->pDirtyFrag());
    EXPECT_EQ(editor->entry().ContentsTF()->text(), QStringLiteral("two!"));   // the entry is no row's until one is selected
    // No row is selected after the opening, so the typing changes no row and the new data isn't
    // marked as changed.
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("?"));
    EXPECT_FALSE(editor->pDirtyFrag());

    // So does making a new data.
    clickRow(0);
    // Selecting the row puts its "x" into the entry, so the typed letter gives "xy".
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("y"));
    makeNewData(QStringLiteral("Third"), 2);
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Second"))), QByteArray("1\txy\n"));
    EXPECT_EQ(rows(), (QStringList{"1||", "2||"}));
}

TEST_F(EditWindowData, TheListAndThePdfPageCountsAreCompared)
{
    // Ten rows, labelled 1 to 10, with no contents; the cases differ in the PDF alone.
    QByteArray ten;
    for (int i = 1; i <= 10; ++i)
        ten += QByteArray::number(i) + "\t\n";
    // Against ten rows, 12 pages leave two without a row, so adding is offered; 8 pages leave two
    // rows without a page, so removing is offered; 10 pages offer neither.
    const struct {
        int pdfPages;
        bool add;
        bool remove;
    } cases[] = {{12, true, false}, {10, false, false}, {8, false, true}};
    for (const auto& c : cases) {
        // A name of its own for each case keeps the packages apart in the library.
        const QString name = QStringLiteral("Count%1").arg(c.pdfPages);
        session.dialogs.folderAnswers.enqueue(makePackage(name, ten, c.pdfPages));
        editor->dataSection().EditDATABV()->click();
        EXPECT_EQ(editor->rowsSection().PDFpageST()->text(), QStringLiteral("PDF page: %1").arg(c.pdfPages));
        EXPECT_EQ(editor->rowsSection().ListPageST()->text(), QStringLiteral("List page: 10"));
        EXPECT_EQ(editor->rowsSection().LIstAddBV()->isEnabled(), c.add) << c.pdfPages;
        EXPECT_EQ(editor->rowsSection().ListRemoveBV()->isEnabled(), c.remove) << c.pdfPages;
    }
    // A row whose page lies beyond the PDF shows nothing and raises nothing.
    clickRow(9);
    EXPECT_EQ(editor->entry().ContentsTF()->text(), QString());
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(EditWindowData, ADroppedPdfOpensItsDataOrMakesOneNamedAfterIt)
{
    // The capital extension must still count as a PDF, and just the last part is cut off, so the
    // name becomes "Annales.1907".
    const QString pdf = makePdf(QStringLiteral("Annales.1907.PDF"), 2);
    const QString other = makePdf(QStringLiteral("Other.pdf"), 1);
    FileTree::write(session.home.path(), {{"notes.txt", "text"}});

    // Not a PDF by its name: nothing at all.
    drop({QUrl::fromLocalFile(QDir(session.home.path()).filePath(QStringLiteral("notes.txt")))});
    EXPECT_TRUE(session.dialogs.log.isEmpty());

    // No: nothing changes. Yes: a new data named after the file; of several
    // files only the first counts.
    session.dialogs.questionAnswers << 1 << 0;
    drop({QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(other)});
    EXPECT_TRUE(editor->dataSection().NewDataNameTF()->text().isEmpty());
    drop({QUrl::fromLocalFile(pdf), QUrl::fromLocalFile(other)});
    // Two questions and one creation, so the drop answered with No asked but made nothing.
    EXPECT_EQ(session.dialogs.log, (QStringList{kMakeFromDrop, kMakeFromDrop, kCreated}));
    EXPECT_EQ(editor->dataSection().NewDataNameTF()->text(), QStringLiteral("Annales.1907"));
    EXPECT_EQ(rows(), (QStringList{"1||", "2||"}));
    EXPECT_FALSE(QFileInfo::exists(QDir(library()).filePath(QStringLiteral("Other.pkg"))));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);

    // Dropped again, it finds the package and opens it after asking.
    session.dialogs.log.clear();
    // The edit is still unsaved when the same data is dropped; without a save before the opening,
    // reading the file would lose it.
    editor->pageTable().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("unsaved"));
    session.dialogs.questionAnswers << 0;
    drop({QUrl::fromLocalFile(pdf)});
    EXPECT_EQ(session.dialogs.log, QStringList{kEditExisting});
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Annales.1907.pkg"));
    EXPECT_EQ(rows(), (QStringList{"1||unsaved", "2||"}));   // saved before it was opened again
}

TEST_F(EditWindowData, ANewDataTakesOnlyAPdfAndLinksItsRealFile)
{
    // Chosen or dropped, a file that is no PDF is named and makes no package.
    FileTree::write(session.home.path(), {{"notes", "plain text"}, {"Fake.pdf", "plain text too"}});
    const FileTree::Tree before = FileTree::read(library());
    const QString notes = session.home.path() + QStringLiteral("/notes");
    const QString fake = session.home.path() + QStringLiteral("/Fake.pdf");
    editor->dataSection().NewDataNameTF()->setText(QStringLiteral("Notes"));
    session.dialogs.fileAnswers.enqueue(notes);
    editor->dataSection().NewDataBV()->click();
    // The file's name passes for a PDF, so the question comes first and needs a Yes before the
    // contents are looked at.
    session.dialogs.questionAnswers << 0;
    drop({QUrl::fromLocalFile(fake)});
    // Questions are not in `messages`, so the two entries are the refusals, in the order of the
    // attempts.
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    EXPECT_TRUE(session.dialogs.messages[0].contains(notes)) << session.dialogs.messages[0].toStdString();
    EXPECT_TRUE(session.dialogs.messages[1].contains(fake)) << session.dialogs.messages[1].toStdString();
    EXPECT_EQ(FileTree::read(library()), before);
    EXPECT_TRUE(rows().isEmpty());

    // The PDF seen inside another package is that package's alias: the new
    // data links the book itself.
    makePackage(QStringLiteral("Source"), "1\tx\n", 2);
    session.dialogs.messages.clear();
    editor->dataSection().NewDataNameTF()->setText(QStringLiteral("Copied"));
    // This path is the link inside Source.pkg, while the book itself lies in the home folder.
    session.dialogs.fileAnswers.enqueue(library() + QStringLiteral("/Source.pkg/Source.pdf"));
    editor->dataSection().NewDataBV()->click();
    EXPECT_EQ(session.dialogs.messages, QStringList{kCreated});
    // A link is listed as an arrow and its target. It must point to the home folder, or the new
    // data would depend on Source.pkg; it keeps the PDF's name and not the package's.
    EXPECT_EQ(FileTree::read(library() + QStringLiteral("/Copied.pkg")),
              (FileTree::Tree{{"Data.txt", "\t\n\t\n"},
                              {"Source.pdf", "-> " + (session.home.path() + QStringLiteral("/Source.pdf")).toUtf8()}}));
    EXPECT_EQ(rows(), (QStringList{"1||", "2||"}));
}

TEST_F(EditWindowData, ANameBeginningWithAColonMakesItsPackageInTheLibrary)
{
    // Qt reads a path beginning with ":" as a resource: a package joined that
    // way would land in the working folder, which is watched here.
    QTemporaryDir working;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(working.path()));
    // The destructor runs on every way out of the test, so a failed ASSERT can't leave later tests
    // in the temporary folder.
    struct Restore {
        QString folder;
        ~Restore() { QDir::setCurrent(folder); }
    } restore{before};

    // The name is tried both ways: typed here, and taken from a dropped file below.
    makeNewData(QStringLiteral(":Typed"), 2);
    const QString dropped = makePdf(QStringLiteral(":Dropped.pdf"), 1);
    session.dialogs.questionAnswers << 0;
    drop({QUrl::fromLocalFile(dropped)});
    EXPECT_EQ(session.dialogs.messages, (QStringList{kCreated, kCreated}));
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);

    for (const QString& name : {QStringLiteral(":Typed"), QStringLiteral(":Dropped")}) {
        SCOPED_TRACE(name.toStdString());
        // The path begins with the library's folder, so the colon is inside it and Qt reads an
        // ordinary path.
        EXPECT_TRUE(QFileInfo(library() + u'/' + name + QStringLiteral(".pkg")).isDir());
    }
    // The dropped PDF has one page, so its data is a single empty row.
    EXPECT_EQ(readFile(dataFile(QStringLiteral(":Dropped"))), "\t\n");
    // Hidden and System are included so that dot files and broken links would count as well.
    EXPECT_TRUE(QDir(working.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        << QDir(working.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(u' ').toStdString();
}

TEST_F(EditWindowData, SaveReloadAndLaunchWaitForAData)
{
    // With no data open, the shortcut must neither write a file nor show a dialog.
    const FileTree::Tree before = FileTree::read(library());
    EXPECT_FALSE(editor->pageSection().ReloardBV()->isEnabled());
    EXPECT_FALSE(editor->pageSection().LaunchBV()->isEnabled());
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(FileTree::read(library()), before);
    EXPECT_TRUE(session.dialogs.log.isEmpty());

    makeNewData(QStringLiteral("Launched"), 1);
    // The PDF goes to the system's viewer; the fixture records the address instead of opening it.
    editor->pageSection().LaunchBV()->click();
    ASSERT_EQ(session.dialogs.openedUrls.size(), 1);
    EXPECT_TRUE(session.dialogs.openedUrls.first().toLocalFile().endsWith(QStringLiteral("Launched source.pdf")));
    editor->dataSection().OpenDatafolderBT()->click();
    // The folder button adds a second address, so the last one is checked.
    EXPECT_EQ(session.dialogs.openedUrls.last(), QUrl::fromLocalFile(library()));
}

TEST_F(EditWindowData, ClosingSavesEndsEditModeAndBringsBackAMainWindow)
{
    // Both ways of closing must do the same, so each runs the whole sequence on a package of its
    // own.
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "Close button" : "close box");
        // The first round uses the editor opened by the fixture; the second finds the null left by
        // the first and opens another.
        if (!editor)
            openEditor();
        const QString name = byButton ? QStringLiteral("ByButton") : QStringLiteral("ByBox");
        session.dialogs.folderAnswers.enqueue(makePackage(name, "\t\n", 1));
        editor->dataSection().EditDATABV()->click();
        clickRow(0);
        QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("typed"));
        // A QPointer becomes null when its object is deleted, so it tells a deleted window from
        // one that is merely hidden.
        QPointer<EditWindow> closing = editor;
        if (byButton)
            editor->PushButton1()->click();
        else
            editor->close();
        flush();
        EXPECT_TRUE(closing.isNull());
        editor = nullptr;
        // The row was never saved by hand, so the text got into the file through the close.
        EXPECT_EQ(readFile(dataFile(name)), QByteArray("\ttyped\n"));
        EXPECT_FALSE(app->pEditMode);
        // The one window left is the main window that comes back when the editor goes.
        EXPECT_EQ(session.windowCount(), 1);
        EXPECT_TRUE(QFileInfo::exists(QDir(session.home.prefFolder()).filePath(QStringLiteral("EditWindowPref.txt"))));
        // The main window brought back in this round must not count in the next, so the
        // application is reset and opened again.
        AppSession::resetApp();
        app->Event_Open();
    }
}

TEST_F(EditWindowData, ADataThatCannotBeSavedKeepsTheEditorOpenAndTheOldFileWhole)
{
    // The old contents are short and the typed text makes them longer, so the save needs more room
    // than the limit below gives.
    session.dialogs.folderAnswers.enqueue(makePackage(QStringLiteral("Full"), "\told\n", 1));
    editor->dataSection().EditDATABV()->click();
    clickRow(0);
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral(" and a much longer text"));
    {
        // The limit ends with this block, so the close after it can write again.
        const FileSizeLimit fullDisk(4);
        for (const bool byButton : {true, false}) {
            session.dialogs.log.clear();
            closeEditor(byButton);
            // The editor is used in the next lines, so the test stops here if the close has
            // destroyed it.
            ASSERT_TRUE(EditWindow::existing()) << byButton;
            EXPECT_TRUE(editor->isVisible());
            EXPECT_TRUE(app->pEditMode);
            EXPECT_TRUE(editor->pDirtyFrag());
            // The user is told and, with no answer, nothing is let go.
            ASSERT_EQ(session.dialogs.log.size(), 1);
            EXPECT_TRUE(session.dialogs.log.first().startsWith(QStringLiteral("question: The changes to this data could not be saved")));
            // The failed write must leave the old file complete, neither emptied nor cut off.
            EXPECT_EQ(readFile(dataFile(QStringLiteral("Full"))), QByteArray("\told\n"));
        }
        // A plain save fails as well and must keep the change mark, or the next close would skip
        // the save and lose the text.
        QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(editor->pDirtyFrag());
        // The main window comes back when the editor goes, so there must be none while it stays
        // open.
        EXPECT_EQ(session.windowCount(), 0);
    }
    // With room again, the same close saves everything.
    editor->PushButton1()->click();
    flush();
    // "old" and the typed text are both there: the row in memory came through two failed closes
    // and a failed save.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Full"))), QByteArray("\told and a much longer text\n"));
    EXPECT_FALSE(app->pEditMode);
}
