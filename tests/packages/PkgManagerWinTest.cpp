/*
 * Drives the package manager window through its own buttons and compares the row texts and tags,
 * the files on disk and the log of dialogs afterwards. The fixture opens the window from the menu
 * over a library of four packages. A test then queues the answers the dialogs are to give, selects
 * rows and presses an operation's button; the answers must be there first, because the operation
 * asks for them while the press is still running. Changes made on disk behind the window's back
 * show only after MakeList. The last tests send presses, closes and Quit while an operation runs.
 */
#include "shell/AppContext.h"
#include "shell/MenuRouter.h"
#include "mainwindow/MainWindow.h"
#include "modules/FolderEntries.h"
#include "data/PackageTable.h"
#include "packages/PkgManagerWin.h"
#include "support/app/AppSession.h"
#include "support/app/AssistiveTool.h"
#include "support/app/MenuInput.h"
#include "support/core/PackageLibrary.h"
#include "support/core/PdfFixture.h"
#include "support/core/FileTree.h"
#include "support/core/PlainUserRights.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// The texts the list shows for a PDF entry's kind and state.
const QString kAlias = QStringLiteral("Alias/エイリアス");
const QString kCopy = QStringLiteral("Copy/コピー");
const QString kNone = QStringLiteral("None/なし");
const QString kError = QStringLiteral("error");
const QString kLinked = QStringLiteral("linked/あり");
const QString kUnlinked = QStringLiteral("unlinked/なし");
const QString kUnreadable = QStringLiteral("unreadable/読み込み不可");
const QString kLinkFailed = QStringLiteral("linkに失敗");

// The order of the members matters: lib is built from session.home, so session must come first,
// and both exist before SetUp opens the window. manager is a QPointer because the window may be
// deleted within a test, on closing; it then reads as null. list is a plain pointer and has to be
// fetched again after the window is reopened.
class PkgManagerWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileDatamanagement")));
        flush();
        manager = PkgManagerWin::existing();
        ASSERT_TRUE(manager);
        list = manager->findChild<QTableView*>(QStringLiteral("LB"));
        ASSERT_TRUE(list);
    }
    void TearDown() override
    {
        if (manager)
            manager->close();
        flush();
    }
    // processEvents leaves deferred deletes alone, so they are sent separately. Without the second
    // call a closed window would still exist and manager would not turn null.
    static void flush()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int rowCount() const { return list->model()->rowCount(); }
    QModelIndex cell(int row, int column) const { return list->model()->index(row, column); }
    // Gives -1 for a name not in the list. cells and tag turn that into a text of its own, so a
    // lost row cannot pass for one with empty cells.
    int rowOf(const QString& name) const
    {
        for (int i = 0; i < rowCount(); ++i)
            if (cell(i, 0).data().toString() == name)
                return i;
        return -1;
    }
    QStringList cells(const QString& name) const
    {
        QStringList texts;
        const int row = rowOf(name);
        if (row < 0)
            return {QStringLiteral("<no row>")};
        for (int column = 0; column < list->model()->columnCount(); ++column)
            texts << cell(row, column).data().toString();
        return texts;
    }
    QString tag(const QString& name, int column) const
    {
        const QModelIndex at = cell(rowOf(name), column);
        return at.isValid() ? at.data(PackageTable::TagRole).toString() : QStringLiteral("<no row>");
    }
    QString toolTip(const QString& name) const { return cell(rowOf(name), 2).data(Qt::ToolTipRole).toString(); }
    // The names add up: the selection is cleared once and then each row is added whole. It lasts
    // after a press, so a test may run a second operation on the same rows.
    void select(const QStringList& names)
    {
        list->clearSelection();
        for (const QString& name : names)
            list->selectionModel()->select(list->model()->index(rowOf(name), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    // As the tests below show, 0 relinks by name from a chosen folder, 1 turns aliases into
    // copies, 2 turns copies into aliases, 3 links a chosen PDF and 4 removes the PDF. The flush
    // lets events run after the operation; tests that must look before that call click()
    // themselves.
    void press(int operation)
    {
        manager->findChild<QPushButton*>(QStringLiteral("OKBT(%1)").arg(operation))->click();
        flush();
    }
    QString status() const { return manager->findChild<QLabel*>(QStringLiteral("StatusST"))->text(); }
    // QDir::System brings in links whose target is gone, such as the alias in Broken.pkg, which
    // QDir would otherwise leave out.
    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    AppSession session;
    PackageLibrary lib{session.home};
    QPointer<PkgManagerWin> manager;
    QTableView* list = nullptr;
};

} // namespace

TEST_F(PkgManagerWinTest, ListsEveryPackageWithItsPdfInTheFiveColumns)
{
    QStringList headings;
    for (int column = 0; column < list->model()->columnCount(); ++column)
        headings << list->model()->headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"PKG Name", "PDF file", "State", "PDF file name", "Folder/Directory"}));
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(manager->findChild<QLabel*>(QStringLiteral("DataCountST"))->text(), "4");
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kUnlinked, "Broken.pdf", ""}));
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kNone, "", "--", ""}));
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    // The tags hold the paths behind the texts: the package in column 0, the original the alias
    // leads to in column 2, the entry inside the package in column 3. An alias that leads nowhere
    // has an empty tag in column 2.
    EXPECT_EQ(tag("Linked.pkg", 0), lib.package("Linked.pkg"));
    EXPECT_EQ(tag("Linked.pkg", 2), lib.book("Linked.pdf"));
    EXPECT_EQ(tag("Linked.pkg", 3), lib.package("Linked.pkg/Linked.pdf"));
    EXPECT_EQ(tag("Broken.pkg", 2), "");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(PkgManagerWinTest, TheRowsToActOnAreTheSelectedOnesOrEveryRow)
{
    ASSERT_TRUE(lib.add({{"More/E.pkg/Data.txt", "x"}, {"More/F.pkg/Data.txt", "x"}, {"More/G.pkg/Data.txt", "x"},
                         {"More/H.pkg/Data.txt", "x"}}));
    manager->MakeList();
    ASSERT_EQ(rowCount(), 8);
    // Starts with a row that does not exist, to show that GetListSelection replaces what the list
    // held. With nothing selected it gives every row.
    QList<int> rows{99};
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{2, 5}));

    // Rows chosen from the keyboard: a click on row 1, then Shift+Down twice.
    list->setFocus();
    const QRect first = list->visualRect(list->model()->index(1, 0));
    // The plain click drops rows 2 and 5 and starts a new selection at row 1; two steps down with
    // Shift extend it to row 3.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{1, 2, 3}));

    ASSERT_TRUE(QDir(lib.library()).removeRecursively());   // a library that is gone lists nothing
    manager->MakeList();
    manager->GetListSelection(rows);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(manager->findChild<QLabel*>(QStringLiteral("DataCountST"))->text(), "0");
}

TEST_F(PkgManagerWinTest, RelinkingByNameTakesEveryRowWhenNoneIsSelected)
{
    // The file lies one folder down and Empty.pkg has no PDF entry to go by, so the search has to
    // enter subfolders and take the name from the package: Empty.pkg gives Empty.pdf.
    ASSERT_TRUE(lib.writePdf(lib.book("deeper/Empty.pdf")));
    session.dialogs.folderAnswers << lib.books();
    press(0);
    EXPECT_EQ(session.dialogs.log,
              (QStringList{"Select a folder which contains the original files.\nオリジナルファイルの入っているフォルダを選択",
                           "chooseFolder: "}));
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Empty.pdf", ""}));
    EXPECT_EQ(QFileInfo(lib.package("Broken.pkg/Broken.pdf")).symLinkTarget(), lib.book("Broken.pdf"));
    EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/Empty.pdf")).symLinkTarget(), lib.book("deeper/Empty.pdf"));
    EXPECT_EQ(tag("Empty.pkg", 3), lib.package("Empty.pkg/Empty.pdf"));
    EXPECT_EQ(cells("Copy.pkg")[1], kCopy) << "copies are passed over";
    EXPECT_EQ(status(), "");
}

TEST_F(PkgManagerWinTest, RelinkingByNameTakesOnlyTheSelectedRows)
{
    ASSERT_TRUE(lib.writePdf(lib.book("Empty.pdf")));
    select({"Empty.pkg"});
    session.dialogs.folderAnswers << lib.books();
    press(0);
    EXPECT_EQ(cells("Empty.pkg")[2], kLinked);
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
}

TEST_F(PkgManagerWinTest, AliasToCopyThenCopyToAliasOnTheSameRowMovesTheCopyNeverTheOriginal)
{
    select({"Linked.pkg", "Broken.pkg"});
    press(1);
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kCopy, "", "Linked.pdf", ""}));
    EXPECT_FALSE(QFileInfo(lib.package("Linked.pkg/Linked.pdf")).isSymLink());
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked) << "an unlinked alias is passed over";

    select({"Linked.pkg"});
    // The row is now a copy, which makes it fit for operation 2. The answer names another PDF, so
    // the new alias is called Broken.pdf and a copy left behind as Linked.pdf would show beside
    // it.
    session.dialogs.fileAnswers << lib.book("Broken.pdf");
    press(2);
    EXPECT_EQ(session.dialogs.log, QStringList{"chooseFile: "});
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(entries(lib.package("Linked.pkg")), (QStringList{"Broken.pdf", "Data.txt"}));
    const QString receiving = lib.home.desktop() + "/Parvelonde-OriginalFile";
    EXPECT_EQ(FileTree::read(receiving), (FileTree::Tree{{"Linked.pdf", FileTree::read(lib.books())["Linked.pdf"]}}));
    EXPECT_TRUE(QFileInfo::exists(lib.book("Linked.pdf")));
}

TEST_F(PkgManagerWinTest, CopyToAliasAsksForEachCopyAndACancelLeavesThatRow)
{
    ASSERT_TRUE(lib.add({{"Second.pkg/Second.pdf", "%PDF second"}}));
    manager->MakeList();
    select({"Copy.pkg", "Second.pkg", "Linked.pkg"});
    // A null string is a cancel. Answers are used up in row order: Copy.pkg gets the cancel,
    // Second.pkg the file, and Linked.pkg, being an alias already, asks nothing. Hence two dialogs
    // for three rows, and only Second.pdf in the receiving folder.
    session.dialogs.fileAnswers << QString() << lib.book("Linked.pdf");
    press(2);
    EXPECT_EQ(session.dialogs.log, (QStringList{"chooseFile: ", "chooseFile: "}));
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    EXPECT_EQ(cells("Second.pkg"), (QStringList{"Second.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(entries(lib.home.desktop() + "/Parvelonde-OriginalFile"), QStringList{"Second.pdf"});

    select({"Empty.pkg"});
    press(2);
    EXPECT_TRUE(entries(lib.home.desktop() + "/Parvelonde-OriginalFile_1").isEmpty())
        << "every run makes its own receiving folder";
}

TEST_F(PkgManagerWinTest, LinkingAChosenPdfAsksByThePackagesNameForEachRowWithoutAWorkingPdf)
{
    // Copy.pkg and Linked.pkg have a PDF that works, so they are passed over without a dialog. The
    // two others are asked for in row order: the cancel goes to Broken.pkg and the file to
    // Empty.pkg.
    select({"Broken.pkg", "Copy.pkg", "Empty.pkg", "Linked.pkg"});
    session.dialogs.fileAnswers << QString() << lib.book("Linked.pdf");
    press(3);
    EXPECT_EQ(session.dialogs.log, (QStringList{"chooseFile: Please selec the PDF file for Broken",
                                                "chooseFile: Please selec the PDF file for Empty"}));
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
    EXPECT_EQ(entries(lib.package("Broken.pkg")), (QStringList{"Broken.pdf", "Data.txt"}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/Linked.pdf")).symLinkTarget(), lib.book("Linked.pdf"));
}

TEST_F(PkgManagerWinTest, AFailedLinkShowsInTheRowAndLeavesThePackage)
{
    select({"Broken.pkg"});
    session.dialogs.fileAnswers << lib.book("Linked.pdf");
    const FileTree::Tree before = lib.libraryTree();
    {
        PlainUserRights plain;   // the superuser would write into the folder all the same
        // Without write permission no entry can be made in the folder, while read and search
        // permission still let it be looked at. The rights are given back inside the block, or the
        // second try below would fail as well.
        ASSERT_TRUE(QFile::setPermissions(lib.package("Broken.pkg"), QFile::ReadOwner | QFile::ExeOwner));
        press(3);
        QFile::setPermissions(lib.package("Broken.pkg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kLinkFailed, "Broken.pdf", ""}));
    EXPECT_FALSE(toolTip("Broken.pkg").isEmpty()) << "the reason is at hand";
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages[0].startsWith("Failed: "));
    EXPECT_EQ(lib.libraryTree(), before);

    session.dialogs.fileAnswers << lib.book("Broken.pdf");
    press(3);
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked) << "the unlinked alias was kept, so the row may be tried again";
}

TEST_F(PkgManagerWinTest, AChosenFileThatIsNoPdfIsNamedAndNothingChanges)
{
    // Names typed into the file dialog are taken as they stand, whatever its filter.
    ASSERT_TRUE(FileTree::write(lib.books(), {{"notes", "plain text"}, {"Book.pdf.bak", "%PDF-1.4 cut short"},
                                              {".Book.pdf", "not a PDF either"}}));
    const FileTree::Tree before = lib.libraryTree();
    for (const char* name : {"notes", "Book.pdf.bak", ".Book.pdf"}) {
        SCOPED_TRACE(name);
        session.dialogs.messages.clear();
        // Each operation picks its own row from the two: 3 takes Empty.pkg, which has no PDF, and
        // 2 takes Copy.pkg. So each press asks once and fails once, and the same file must give
        // the same message both times.
        select({"Empty.pkg", "Copy.pkg"});
        session.dialogs.fileAnswers << lib.book(name);
        press(3);
        session.dialogs.fileAnswers << lib.book(name);
        press(2);
        ASSERT_EQ(session.dialogs.messages.size(), 2);
        EXPECT_TRUE(session.dialogs.messages[0].contains(lib.book(name)));
        EXPECT_EQ(session.dialogs.messages[1], session.dialogs.messages[0]);
        EXPECT_EQ(lib.libraryTree(), before);
        EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kNone, "", "--", ""}));
        EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    }
}

TEST_F(PkgManagerWinTest, AChosenPdfBecomesAVisiblePdfEntryWhateverItsName)
{
    struct Case {
        const char* chosen;
        const char* entry;
    };
    // The entry must end in .pdf and must not be hidden: notes gains the ending, Book.pdf.bak
    // gains it too since .bak comes last, and .Book.pdf loses its leading dot.
    const Case cases[] = {{"notes", "notes.pdf"}, {"Book.pdf.bak", "Book.pdf.bak.pdf"}, {".Book.pdf", "Book.pdf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ASSERT_TRUE(lib.writePdf(lib.book(c.chosen)));
        ASSERT_TRUE(lib.add({{QStringLiteral("To%1.pkg/Copy.pdf").arg(c.entry), "a copy"}}));
    }
    manager->MakeList();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString toAlias = QStringLiteral("To%1.pkg").arg(c.entry);
        select({"Empty.pkg"});
        session.dialogs.fileAnswers << lib.book(c.chosen);
        press(3);
        QStringList expected{"Data.txt", c.entry};
        expected.sort();
        EXPECT_EQ(entries(lib.package("Empty.pkg")), expected);
        EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/") + c.entry).symLinkTarget(), lib.book(c.chosen));
        EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, c.entry, ""}));

        select({toAlias});
        session.dialogs.fileAnswers << lib.book(c.chosen);
        press(2);
        EXPECT_EQ(entries(lib.package(toAlias)), QStringList{c.entry});
        EXPECT_EQ(cells(toAlias), (QStringList{toAlias, kAlias, kLinked, c.entry, ""}));

        // The list built anew reads the packages as their rows said.
        const QStringList rows = cells("Empty.pkg") + cells(toAlias);
        manager->MakeList();
        EXPECT_EQ(cells("Empty.pkg") + cells(toAlias), rows);
        // Empty.pkg is emptied again for the next case, as operation 3 passes over a row that is
        // already linked. Taking away an alias asks no question.
        select({"Empty.pkg"});
        press(4);
    }
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('\n').toStdString();
}

TEST_F(PkgManagerWinTest, CopyToAliasAnsweredWithThePackagesOwnCopyIsRefusedInWords)
{
    // The answer has to be a readable PDF, otherwise it would be turned away for that and not for
    // being the package's own copy.
    ASSERT_TRUE(QFile::remove(lib.package("Copy.pkg/Copy.pdf")));
    ASSERT_TRUE(PdfFixture::write(lib.package("Copy.pkg/Copy.pdf"), 1));
    manager->MakeList();
    const FileTree::Tree before = lib.libraryTree();
    select({"Copy.pkg"});
    session.dialogs.messages.clear();
    session.dialogs.fileAnswers << lib.package("Copy.pkg/Copy.pdf");
    press(2);
    ASSERT_EQ(session.dialogs.messages.size(), 1) << "the refusal is told, not only kept in the State cell";
    EXPECT_TRUE(session.dialogs.messages[0].startsWith("Failed: "));
    EXPECT_TRUE(session.dialogs.messages[0].contains("own copy")) << session.dialogs.messages[0].toStdString();
    EXPECT_EQ(lib.libraryTree(), before);
    EXPECT_EQ(cells("Copy.pkg")[1], kCopy);
}

TEST_F(PkgManagerWinTest, ANewLinkLeadsToTheRealFileNotToAnotherPackagesAlias)
{
    // The PDF the user sees inside Linked.pkg is that package's alias.
    select({"Empty.pkg"});
    // The answer is itself a link. If the new link kept this path it would depend on Linked.pkg,
    // so both operations must store the path of the original in the books folder.
    session.dialogs.fileAnswers << lib.package("Linked.pkg/Linked.pdf");
    press(3);
    select({"Copy.pkg"});
    session.dialogs.fileAnswers << lib.package("Linked.pkg/Linked.pdf");
    press(2);
    for (const char* name : {"Empty.pkg", "Copy.pkg"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(QFileInfo(lib.package(name) + "/Linked.pdf").symLinkTarget(), lib.book("Linked.pdf"));
        EXPECT_EQ(tag(name, 2), lib.book("Linked.pdf"));
    }

    // Taking the other package's alias away leaves both linked.
    select({"Linked.pkg"});
    press(4);
    ASSERT_FALSE(QFileInfo(lib.package("Linked.pkg/Linked.pdf")).isSymLink());
    manager->MakeList();
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kAlias, kLinked, "Linked.pdf", ""}));
}

TEST_F(PkgManagerWinTest, ALibraryFolderThatIsALinkIsListedAndWorkedOn)
{
    // SetUp has already opened the window on the real folder. It must be closed and deleted before
    // the library moves, so that the menu builds a new one; the main window that comes back on
    // closing is the session.window(0) used below.
    manager->close();
    flush();
    // The library moved to another disk, a link left in its place.
    const QString moved = lib.home.path() + "/OtherDisk/ActiveData";
    ASSERT_TRUE(QDir().mkpath(lib.home.path() + "/OtherDisk"));
    ASSERT_TRUE(QDir().rename(lib.library(), moved));
    ASSERT_TRUE(QFile::link(moved, lib.library()));
    ASSERT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileDatamanagement")));
    flush();
    manager = PkgManagerWin::existing();
    ASSERT_TRUE(manager);
    list = manager->findChild<QTableView*>(QStringLiteral("LB"));
    EXPECT_EQ(manager->findChild<QLabel*>(QStringLiteral("DataCountST"))->text(), "4");
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kAlias, kLinked, "Linked.pdf", ""}));

    select({"Empty.pkg"});
    session.dialogs.fileAnswers << lib.book("Broken.pdf");
    press(3);
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(QFileInfo(moved + "/Empty.pkg/Broken.pdf").symLinkTarget(), lib.book("Broken.pdf"));
    EXPECT_TRUE(QFileInfo(lib.library()).isSymLink()) << "the library's link stays as it was";
}

TEST_F(PkgManagerWinTest, RelinkingByNameFollowsAChosenFolderThatIsALink)
{
    ASSERT_TRUE(lib.writePdf(lib.book("Empty.pdf")));
    const QString chosen = lib.home.path() + "/BooksLink";
    ASSERT_TRUE(QFile::link(lib.books(), chosen));
    session.dialogs.folderAnswers << chosen;
    press(0);
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Empty.pdf", ""}));
    // The link holds the path of the real folder, not the one through BooksLink, so it would still
    // work with BooksLink removed.
    EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/Empty.pdf")).symLinkTarget(), lib.book("Empty.pdf"));
}

TEST_F(PkgManagerWinTest, NamesBeginningWithAColonStayInTheirPackage)
{
    // Qt takes a path that starts with a colon for one in its resources. A bare name such as
    // :Copy.pdf would therefore miss the file on the disk; it works only behind a folder's path.
    ASSERT_TRUE(lib.writePdf(lib.book(":Original.pdf")));
    ASSERT_TRUE(lib.add({{":Copy.pkg/:Copy.pdf", "a copy"},
                         {":Linked.pkg/:Original.pdf", "-> " + lib.book(":Original.pdf").toUtf8()},
                         {":Empty.pkg/Data.txt", "x"}}));
    manager->MakeList();
    EXPECT_EQ(cells(":Copy.pkg"), (QStringList{":Copy.pkg", kCopy, "", ":Copy.pdf", ""}));
    EXPECT_EQ(cells(":Linked.pkg"), (QStringList{":Linked.pkg", kAlias, kLinked, ":Original.pdf", ""}));

    select({":Linked.pkg"});
    press(1);   // alias to copy: the copy bears the original's name
    EXPECT_EQ(cells(":Linked.pkg"), (QStringList{":Linked.pkg", kCopy, "", ":Original.pdf", ""}));
    EXPECT_FALSE(QFileInfo(lib.package(":Linked.pkg/:Original.pdf")).isSymLink());
    select({":Copy.pkg"});
    session.dialogs.fileAnswers << lib.book(":Original.pdf");
    press(2);
    EXPECT_EQ(cells(":Copy.pkg"), (QStringList{":Copy.pkg", kAlias, kLinked, ":Original.pdf", ""}));
    EXPECT_EQ(entries(lib.home.desktop() + "/Parvelonde-OriginalFile"), QStringList{":Copy.pdf"});
    select({":Empty.pkg"});
    session.dialogs.fileAnswers << lib.book(":Original.pdf");
    press(3);
    EXPECT_EQ(cells(":Empty.pkg"), (QStringList{":Empty.pkg", kAlias, kLinked, ":Original.pdf", ""}));
    EXPECT_EQ(QFileInfo(lib.package(":Empty.pkg/:Original.pdf")).symLinkTarget(), lib.book(":Original.pdf"));
    for (const char* name : {":Original.pdf", ":Copy.pdf"})
        EXPECT_FALSE(QFileInfo::exists(QDir::currentPath() + u'/' + name)) << "nothing lands in the working folder";
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('\n').toStdString();
}

TEST_F(PkgManagerWinTest, AnUnreadablePackageIsListedAsSuchAndLeftAlone)
{
    const FileTree::Tree before = lib.libraryTree();
    {
        PlainUserRights plain;   // the superuser would read the folder all the same
        // Write permission alone allows neither listing the folder nor entering it.
        ASSERT_TRUE(QFile::setPermissions(lib.package("Empty.pkg"), QFile::WriteOwner));
        manager->MakeList();
        EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kError, kUnreadable, "--", ""}));
        EXPECT_TRUE(toolTip("Empty.pkg").contains(lib.package("Empty.pkg")));
        select({"Empty.pkg"});
        // Three operations in turn must pass the row over. No file answer is queued for operation
        // 3, since it must not ask about a package it cannot read; the log is checked for that at
        // the end.
        press(3);
        session.dialogs.folderAnswers << lib.books();
        press(0);
        press(4);
        EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kError, kUnreadable, "--", ""}));
        QFile::setPermissions(lib.package("Empty.pkg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(lib.libraryTree(), before);
    EXPECT_FALSE(session.dialogs.log.contains(QStringLiteral("chooseFile: Please selec the PDF file for Empty")));
}

TEST_F(PkgManagerWinTest, NamesThatAreNotUtf8AreNamedAsTheMainWindowNamesThem)
{
    // Made and removed by their bytes: Qt's own calls would use names of valid UTF-8.
    const QByteArray folder = QFile::encodeName(lib.library()) + "/Caf\xe9.pkg";
    // The byte ff occurs nowhere in valid UTF-8, and e9 would need two more bytes of its kind
    // after it, not a dot. So neither name can be made from a QString.
    const QByteArray file = QFile::encodeName(lib.package("Copy.pkg")) + "/\xff.pdf";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    ASSERT_EQ(::close(::creat(file.constData(), 0600)), 0);
    session.dialogs.messages.clear();
    manager->MakeList();
    // The folder gets no row, and the odd file does not become the PDF of Copy.pkg. Both are told
    // in one message, with U+FFFD in place of the byte that cannot be decoded and paths relative
    // to the library.
    EXPECT_EQ(rowCount(), 4);
    EXPECT_EQ(session.dialogs.messages,
              QStringList{FolderEntries::undecodableMessage(lib.library(), {"Caf\uFFFD.pkg", "Copy.pkg/\uFFFD.pdf"})});
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    ::rmdir(folder.constData());
    ::unlink(file.constData());
}

TEST_F(PkgManagerWinTest, RemovalAsksBeforeTrashingACopyAndActsOnlyOnSelectedRows)
{
    const FileTree::Tree before = lib.libraryTree();
    // Unlike relinking, removal does not take an empty selection for every row.
    press(4);
    EXPECT_EQ(lib.libraryTree(), before) << "nothing is selected: nothing is removed";
    EXPECT_TRUE(session.dialogs.log.isEmpty());
    EXPECT_EQ(status(), "");

    select({"Copy.pkg", "Linked.pkg", "Empty.pkg"});
    // Answer 1 cancels and 0 goes ahead. Of the three selected rows only Copy.pkg holds a real
    // file, so the question counts 1; the alias is taken away without being counted, and the empty
    // row has nothing to lose.
    session.dialogs.questionAnswers << 1;
    press(4);
    EXPECT_EQ(session.dialogs.log,
              QStringList{"question: PDF copies to move to the Trash: 1\nゴミ箱に移すPDFコピー：1件"});
    EXPECT_EQ(lib.libraryTree(), before) << "cancelled";

    session.dialogs.questionAnswers << 0;
    press(4);
    for (const char* name : {"Copy.pkg", "Linked.pkg", "Empty.pkg"})
        EXPECT_EQ(cells(name), (QStringList{name, kNone, "", "--", ""})) << name;
    EXPECT_EQ(entries(lib.package("Copy.pkg")), QStringList{"Data.txt"});
    EXPECT_EQ(entries(lib.package("Linked.pkg")), QStringList{"Data.txt"});
    EXPECT_EQ(entries(lib.trashFiles()), QStringList{"Copy.pdf"});
    EXPECT_TRUE(QFileInfo::exists(lib.book("Linked.pdf")));
    EXPECT_EQ(tag("Linked.pkg", 3), "");
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
}

TEST_F(PkgManagerWinTest, TheCloseButtonEscapeAndTheCloseBoxEachLeaveAMainWindow)
{
    const std::function<void(PkgManagerWin*)> ways[] = {
        [](PkgManagerWin* window) { window->findChild<QPushButton*>(QStringLiteral("PushButton2"))->click(); },
        [](PkgManagerWin* window) { QTest::keyClick(window, Qt::Key_Escape); },
        // As the window system delivers a click on the close box.
        [](PkgManagerWin* window) { window->windowHandle()->close(); },
    };
    for (const auto& closeIt : ways) {
        // The first way uses the window SetUp opened; the later ones start from the main window
        // that the way before left behind. windowCount is 0 while the manager is up and 1
        // afterwards, because the two take turns.
        if (!manager) {
            ASSERT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileDatamanagement")));
            flush();
            manager = PkgManagerWin::existing();
        }
        ASSERT_TRUE(manager);
        ASSERT_EQ(session.windowCount(), 0);
        closeIt(manager);
        flush();
        EXPECT_TRUE(manager.isNull());
        EXPECT_EQ(session.windowCount(), 1) << "the program goes on with a main window";
        EXPECT_FALSE(AppContext::instance()->isQuitting());
    }
}

TEST_F(PkgManagerWinTest, TheWindowClosedDuringAnOperationClosesOnceItHasEnded)
{
    // Two answers are queued in all, one here and one in the timer, so a second run would not be
    // short of an answer and would show in the log as a second chooseFolder.
    session.dialogs.folderAnswers << lib.books();
    const QPointer<PkgManagerWin> alive(manager);
    // Set from a timer of 0 ms, which fires when events are next handled. The click() below is a
    // direct call, so that happens inside the operation and not before it.
    bool closedDuringTheRun = false;
    // At the operation's first turn of the event loop the user presses another
    // operation's button and the close box.
    QTimer::singleShot(0, manager, [&] {
        session.dialogs.folderAnswers << lib.books();
        QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)")), Qt::LeftButton);
        manager->close();
        closedDuringTheRun = alive.isNull() || !manager->isVisible();
    });
    // Pressed without letting events run afterwards: the close then comes
    // while the test waits for it, after the rows have been read.
    manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)"))->click();
    EXPECT_FALSE(closedDuringTheRun);
    EXPECT_EQ(session.dialogs.log.filter(QStringLiteral("chooseFolder")).size(), 1) << "one operation ran";
    // Has to be read before qWaitFor runs events, since the pending close may then delete the
    // window and its list.
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull() || !alive->isVisible(); }));
    EXPECT_EQ(session.windowCount(), 1) << "the close box leaves a main window";
}

TEST_F(PkgManagerWinTest, AnAssistiveToolsPressesDuringAnOperationAreRefused)
{
    session.dialogs.folderAnswers << lib.books();
    const QPointer<PkgManagerWin> alive(manager);
    bool pressed = false;
    // At the operation's first turn of the event loop a screen reader presses
    // another operation's button and Close: no input event, the buttons called.
    QTimer::singleShot(0, manager, [&] {
        session.dialogs.folderAnswers << lib.books();
        // These presses reach the buttons with no input event, so holding back mouse and key
        // events would not stop them; the refusal has to sit behind the buttons.
        EXPECT_TRUE(AssistiveTool::press(manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)"))));
        EXPECT_TRUE(AssistiveTool::press(manager->findChild<QPushButton*>(QStringLiteral("PushButton2"))));
        pressed = true;
    });
    manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)"))->click();
    EXPECT_TRUE(pressed);
    flush();
    EXPECT_EQ(session.dialogs.log.filter(QStringLiteral("chooseFolder")).size(), 1) << "one operation ran";
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked);
    ASSERT_FALSE(alive.isNull());
    // A close from the close box is put off until the operation ends, as the test above shows, but
    // a press on the Close button is dropped: after the flush the window is still there.
    EXPECT_TRUE(manager->isVisible()) << "Close was refused";
}

TEST_F(PkgManagerWinTest, AHugeChosenFileThatIsNoWholePdfIsRefusedWhileTheWindowAnswers)
{
    // Sparse files: their holes take no room on the disk. A download of 3 GB
    // cut short is refused from its last bytes; a damaged PDF that QtPdf reads
    // to its end is read on a thread of its own while the window is held.
    const auto writeSparse = [](const QString& path, qint64 size, const QByteArray& end) {
        QFile file(path);
        // Writes a PDF head, leaves a hole and puts end into the last bytes, so that the file has
        // exactly size bytes. For Damaged.pdf size is 25165824 and end has 27 bytes, so the tail
        // starts at 25165797. An empty end writes 0 bytes, which equals end.size() and counts as
        // success.
        return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.7\n1 0 obj\n<< /Type /Catalog") > 0
            && file.resize(size - end.size()) && file.seek(size - end.size()) && file.write(end) == end.size();
    };
    ASSERT_TRUE(writeSparse(lib.book("Download.pdf"), 3LL << 30, ""));
    // startxref gives the place of the cross-reference data, but 123456789 lies past the end of a
    // file of 25165824 bytes. The end looks whole, so the last bytes alone do not give the file
    // away and it has to be read.
    ASSERT_TRUE(writeSparse(lib.book("Damaged.pdf"), 24LL << 20, "\nstartxref\n123456789\n%%EOF\n"));
    const FileTree::Tree before = lib.libraryTree();
    struct Case {
        const char* name;
        const char* says;
    } cases[] = {
        {"Download.pdf", "is not a whole PDF file: its end is missing"},
        {"Damaged.pdf", "is not a PDF file that can be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.dialogs.messages.clear();
        session.dialogs.log.clear();
        select({"Empty.pkg"});
        session.dialogs.fileAnswers << lib.book(c.name);
        int turns = 0;
        QTimer ticking;
        // Each turn of the event loop also tries another operation's button:
        // the window is held, so none starts.
        QObject::connect(&ticking, &QTimer::timeout, manager, [&] {
            ++turns;
            QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)")), Qt::LeftButton);
        });
        ticking.start(5);
        manager->findChild<QPushButton*>(QStringLiteral("OKBT(3)"))->click();
        // The timer must stop before flush: once the operation has ended the window is no longer
        // held, and one more tick would start operation 0. For the same reason the button is
        // clicked directly and not through press(), which flushes at once.
        ticking.stop();
        flush();

        ASSERT_EQ(session.dialogs.messages.size(), 1);
        EXPECT_TRUE(session.dialogs.messages[0].contains(lib.book(c.name) + "\" " + c.says))
            << session.dialogs.messages[0].toStdString();
        EXPECT_TRUE(session.dialogs.log.filter(QStringLiteral("chooseFolder")).isEmpty()) << "another operation ran";
        EXPECT_EQ(lib.libraryTree(), before);
        // The damaged file is read through, which takes long enough for a turn. The one cut short
        // is refused from its last bytes and may be done before the first tick, so nothing is
        // asked of it here.
        if (QLatin1String(c.name) == QLatin1String("Damaged.pdf")) {
            EXPECT_GT(turns, 0) << "the window was given no turn during the check";
        }
    }
}

namespace {

// Adds a parameter to the fixture, so each test runs with the window already open, once for each
// way of asking to quit that the suite below lists.
class PkgManagerMenuDuringRuns : public PkgManagerWinTest, public ::testing::WithParamInterface<MenuInput::Kind> {};

} // namespace

// The manager takes the main window's place: Close Main Window has nothing
// to close while it is up, and Quit is what there is to carry out.
TEST_P(PkgManagerMenuDuringRuns, QuitIsCarriedOutOnceTheOperationHasEnded)
{
    const MenuInput::Kind input = GetParam();
    // Keys go to the active window, so the manager has to be active before the Quit key is sent.
    manager->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(manager));
    session.dialogs.folderAnswers << lib.books();
    const auto carriedOut = [] { return AppContext::instance()->isQuitting(); };
    // Starts as true, so that only a callback that ran and found the program not quitting can make
    // it false.
    bool carriedOutDuring = true;
    ASSERT_TRUE(MenuInput::sendDuringRun(
        manager, input,
        [&] { QTest::mouseClick(manager->findChild<QPushButton*>(QStringLiteral("OKBT(0)")), Qt::LeftButton); },
        [&] { carriedOutDuring = carriedOut(); }))
        << "the operation gave the event loop no turn";
    EXPECT_FALSE(carriedOutDuring);
    // Read before waiting, because carrying out Quit may take the window and its list away.
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked) << "the operation ran to its end";
    EXPECT_TRUE(QTest::qWaitFor(carriedOut)) << "carried out after the operation";
}

INSTANTIATE_TEST_SUITE_P(EveryWay, PkgManagerMenuDuringRuns,
                         ::testing::Values(MenuInput::Kind::QuitKey, MenuInput::Kind::MenuBarQuit),
                         [](const auto& info) { return MenuInput::testName(MenuInput::nameOf(info.param)); });
