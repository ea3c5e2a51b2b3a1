// File > Export data and Export index, and List > Export as bookmark: each
// export read back from disk.
#include "TestLibrary.h"

#include "shell/MenuRouter.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/TabPanel.h"
#include "support/core/FullDisk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QFile>
#include <QFileInfo>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QProgressBar>
#include <QTreeWidget>

#include <sys/stat.h>

namespace {

// Runs the three export commands on small libraries and compares the files on disk, and the dialog
// messages, with what is expected. Tests that need packages write them before start() opens the
// window, then choose a menu command. The session's dialogs stand in for the real ones: they take
// queued folder answers and record messages and a log. One fixture covers the exports into a
// chosen folder, the other the bookmarked PDF on the Desktop, whose outline is read back and
// compared with the list on screen.
const QString kChoosePlace = QStringLiteral("書出しデータを入れるフォルダをどこに作成するかを選んでください。");
const QString kFinished = QStringLiteral("データの書き出しが終わりました。");
// Comes first in every bookmark export, even one that then fails or has nothing to copy, so the
// tests expect it at index 0.
const QString kBookmarkNotice = QStringLiteral(
    "書き出しには数分程度の時間がかかることもあります。作業が終ったら、改めて、ダイアローグでお知らせしますので、このダイアローグを閉じた後、しばらくお待ちください。");

// The names in `folder`, hidden ones included, in name order.
QStringList namesIn(const QString& folder)
{
    // Hidden entries are included so that a stray dot file breaks an exact comparison. A folder
    // that does not exist also gives an empty list, so emptiness alone does not prove that the
    // folder was made.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty and raises no failure here.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExportDataTest : public LibraryWindowTest {
protected:
    // The folder the user chooses for the export.
    QString place() const { return session.home.path() + QStringLiteral("/Exports"); }

    // The chosen folder exists and is empty before each test, so whatever namesIn(place()) lists
    // later was put there by the test or the export.
    void SetUp() override { QDir().mkpath(place()); }

    // Selects the file-list row `name` and chooses Export data, answering the
    // folder chooser with `place()`.
    void exportRow(const QString& name)
    {
        // ASSERT_NE returns from this helper only; the calling test goes on to its own checks.
        QTreeWidgetItem* row = fileRow(name);
        ASSERT_NE(row, nullptr) << name.toStdString();
        window->FileLB()->setCurrentItem(row);
        // The answer has to be queued before the command is chosen, because the chooser asks for
        // it while choose() is running.
        session.dialogs.folderAnswers.enqueue(place());
        // Drops earlier messages, so that tests can compare the whole list with what this export
        // said.
        session.dialogs.messages.clear();
        EXPECT_TRUE(MenuRouter::choose(window, "FileExportData"));
    }
};

} // namespace

TEST_F(ExportDataTest, APackageIsCopiedWithItsDataAndPdfIntoAFreeFolderName)
{
    const QString package = writePackage({"10 A.pkg", TestLibrary::bookLines(), 3});
    // A settings file beside the data. It must not reach the copy, whose expected names are
    // Book.pdf and Data.txt alone.
    QFile settings(package + "/PkgSettings.txt");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("1\n0\n0\n1\n");
    settings.close();
    // Takes the default folder name, so the export has to move on to ParvelondeDataFolder_1 and
    // leave this folder empty.
    QDir().mkpath(place() + "/ParvelondeDataFolder");
    start();

    exportRow("10 A.pkg");
    EXPECT_EQ(session.dialogs.messages, (QStringList{kChoosePlace, kFinished}));
    const QString copy = place() + "/ParvelondeDataFolder_1/10 A.pkg";
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder_1"), QStringList{"10 A.pkg"});
    EXPECT_EQ(namesIn(copy), (QStringList{"Book.pdf", "Data.txt"}));
    EXPECT_EQ(contentOf(copy + "/Data.txt"), contentOf(package + "/Data.txt"));
    EXPECT_EQ(contentOf(copy + "/Book.pdf"), contentOf(package + "/Book.pdf"));
    EXPECT_TRUE(namesIn(place() + "/ParvelondeDataFolder").isEmpty());
}

TEST_F(ExportDataTest, ALinkedPdfIsCopiedAsTheFileItLeadsTo)
{
    // Zero pages means no PDF is written, which leaves the name Book.pdf free for the link made
    // below.
    const QString package = writePackage({"Linked.pkg", {"1\tOne"}, 0});
    const QString real = session.home.path() + "/Books/Real Name.pdf";
    QDir().mkpath(session.home.path() + "/Books");
    // A second package serves only as the source of a genuine PDF. The target's name differs from
    // the link's, so the name of the copy shows which of the two the export used.
    ASSERT_TRUE(QFile::copy(writePackage({"Source.pkg", {"1\tOne"}, 2}) + "/Book.pdf", real));
    ASSERT_TRUE(QFile::link(real, package + "/Book.pdf"));
    start();

    exportRow("Linked.pkg");
    const QString copy = place() + "/ParvelondeDataFolder/Linked.pkg";
    EXPECT_EQ(namesIn(copy), (QStringList{"Data.txt", "Real Name.pdf"}));
    // The copy must be a file in its own right, not another link back into the home folder.
    EXPECT_FALSE(QFileInfo(copy + "/Real Name.pdf").isSymLink());
    EXPECT_EQ(contentOf(copy + "/Real Name.pdf"), contentOf(real));
    EXPECT_EQ(session.dialogs.messages.last(), kFinished);
}

TEST_F(ExportDataTest, AFolderExportsThePackagesDirectlyInsideIt)
{
    writePackage({"Group/1 A.pkg", {"1\tA"}, 1});
    writePackage({"Group/2 B.pkg", {"1\tB"}, 1});
    writePackage({"Group/3 C.pkg", {"1\tC"}, 0});  // no PDF: Data.txt alone
    // One level deeper than the selected folder, so it must be missing from the export.
    writePackage({"Group/Inner/4 D.pkg", {"1\tD"}, 1});
    start();

    exportRow("Group");
    const QString out = place() + "/ParvelondeDataFolder";
    EXPECT_EQ(namesIn(out), (QStringList{"1 A.pkg", "2 B.pkg", "3 C.pkg"}));
    EXPECT_EQ(namesIn(out + "/3 C.pkg"), QStringList{"Data.txt"});
    // Three packages are copied, but the maximum is 4: Group directly holds three packages and the
    // folder Inner.
    EXPECT_EQ(window->PB()->maximum(), 4);
    EXPECT_TRUE(window->PB()->isHidden());
    EXPECT_EQ(session.dialogs.messages, (QStringList{kChoosePlace, kFinished}));
}

TEST_F(ExportDataTest, AWindowClosedDuringAFolderExportClosesOnceEveryPackageIsCopied)
{
    for (const char* name : {"Group/1 A.pkg", "Group/2 B.pkg", "Group/3 C.pkg"})
        writePackage({name, {"1\tA"}, 1});
    start();
    // Becomes null when the window is destroyed, which the plain pointer `window` cannot show.
    const QPointer<MainWindow> alive(window);
    bool closedDuringTheExport = false;
    // A zero timer fires on the next pass of the event loop, not here. The click and the close
    // therefore arrive after exportRow has begun, at the first point where events are handled.
    QTimer::singleShot(0, window, [&] {
        QTest::mouseDClick(window->FileLB()->viewport(), Qt::LeftButton);
        window->close();
        // Read straight after close(): a window that is still visible has put off closing.
        closedDuringTheExport = !window->isVisible();
    });
    exportRow("Group");
    EXPECT_FALSE(closedDuringTheExport);
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder"), (QStringList{"1 A.pkg", "2 B.pkg", "3 C.pkg"}));
    EXPECT_EQ(session.dialogs.messages, (QStringList{kChoosePlace, kFinished}));
    EXPECT_EQ(window->TB()->panelCount(), 1) << "the double click opened nothing";
    // The close request still has to take effect once the export is over. This also proves that
    // the timer ran, since closedDuringTheExport would stay false without it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
    // The window has been deleted, so the fixture must not keep a pointer to it.
    window = nullptr;
}

TEST_F(ExportDataTest, APlainFileGivesAnEmptyExportFolder)
{
    QFile note(library() + "/Note.txt");
    ASSERT_TRUE(note.open(QIODevice::WriteOnly));
    note.close();
    start();

    exportRow("Note.txt");
    // Checked before the names, because namesIn would also be empty for a folder that was never
    // created.
    EXPECT_TRUE(QFileInfo(place() + "/ParvelondeDataFolder").isDir());
    EXPECT_TRUE(namesIn(place() + "/ParvelondeDataFolder").isEmpty());
    EXPECT_EQ(session.dialogs.messages.last(), kFinished);
}

TEST_F(ExportDataTest, ACopyThatFailsIsReportedAsAFailure)
{
    // A package whose data was never saved, and one whose PDF link is broken.
    writePackage({"Group/1 Unsaved.pkg", {}, 1, false});
    const QString broken = writePackage({"Group/2 Broken.pkg", {"1\tB"}, 0});
    // The target is never created, so the link dangles. The report is expected to name that
    // target, Gone.pdf.
    ASSERT_TRUE(QFile::link(session.home.path() + "/Gone.pdf", broken + "/Book.pdf"));
    start();

    exportRow("Group");
    // The chooser's prompt and a single report: both failures are gathered into one message, and
    // neither stops the rest of the export.
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    const QString report = session.dialogs.messages.last();
    EXPECT_NE(report, kFinished);
    EXPECT_TRUE(report.contains("1 Unsaved.pkg/Data.txt")) << report.toStdString();
    EXPECT_TRUE(report.contains("Gone.pdf")) << report.toStdString();
    // What could be copied was copied.
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder/1 Unsaved.pkg"), QStringList{"Book.pdf"});
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder/2 Broken.pkg"), QStringList{"Data.txt"});
}

TEST_F(ExportDataTest, APipeInThePlaceOfAFileIsAFailureNotAWait)
{
    // Copying a named pipe would wait for a writer for ever.
    const QString dataPipe = writePackage({"Group/1 Pipe data.pkg", {}, 1, false});
    // The package was written without its data, so the name is free; mkfifo fails on a path that
    // already exists. The encoded temporary lives until the call returns, which keeps constData()
    // valid.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dataPipe + "/Data.txt").constData(), 0644), 0);
    const QString pdfPipe = writePackage({"Group/2 Pipe pdf.pkg", {"1\tB"}, 0});
    ASSERT_EQ(::mkfifo(QFile::encodeName(pdfPipe + "/Book.pdf").constData(), 0644), 0);
    start();

    exportRow("Group");
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    const QString report = session.dialogs.messages.last();
    EXPECT_TRUE(report.contains("1 Pipe data.pkg/Data.txt")) << report.toStdString();
    EXPECT_TRUE(report.contains("2 Pipe pdf.pkg/Book.pdf")) << report.toStdString();
    // The pipe costs the package only its PDF; the data beside it is still copied.
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder/2 Pipe pdf.pkg"), QStringList{"Data.txt"});
}

TEST_F(ExportDataTest, APackageNamedWithALeadingColonIsExported)
{
    // Qt reads a path that begins with a colon as a resource path, so this name works only where
    // it is joined to its folder as plain text.
    writePackage({":Other.pkg", {"1\tOne"}, 1});
    start();

    exportRow(":Other.pkg");
    EXPECT_EQ(namesIn(place() + "/ParvelondeDataFolder/:Other.pkg"), (QStringList{"Book.pdf", "Data.txt"}));
    EXPECT_EQ(session.dialogs.messages.last(), kFinished);
}

TEST_F(ExportDataTest, NoSelectionOrACancelCreatesNothing)
{
    writePackage({"A.pkg", {"1\tA"}, 1});
    start();
    window->FileLB()->clearSelection();
    EXPECT_TRUE(MenuRouter::choose(window, "FileExportData"));
    EXPECT_EQ(session.dialogs.messages,
              QStringList{"データを書き出すためには、一つのデータ、もしくは複数のデータが入ったフォルダをリスト上で選択しておく必要があります。"});
    // The refusal has to come before the folder chooser is opened, not after it.
    EXPECT_FALSE(session.dialogs.log.join("|").contains("chooseFolder"));

    // The folder chooser cancelled: no folder, no further message.
    window->FileLB()->setCurrentItem(fileRow("A.pkg"));
    session.dialogs.messages.clear();
    // No folder answer is queued, and the chooser then counts as cancelled.
    EXPECT_TRUE(MenuRouter::choose(window, "FileExportData"));
    EXPECT_EQ(session.dialogs.messages, QStringList{kChoosePlace});
    EXPECT_TRUE(namesIn(place()).isEmpty());
}

TEST_F(ExportDataTest, ExportIndexWritesTheIndexesOfTheDataInFront)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    start();
    openFromList("Book.pkg");
    session.dialogs.folderAnswers.enqueue(place());
    EXPECT_TRUE(MenuRouter::choose(window, "FileExportInde"));
    const QString persons = place() + "/Book-ExportedIndex/Persons.txt";
    // Splitting an empty array still gives one empty part, so first() is valid and a missing file
    // fails the comparison.
    EXPECT_EQ(contentOf(persons).split('\n').first(), "Augustus");
    // Only the last three entries are compared, since opening the window and the package may have
    // logged others before them.
    EXPECT_EQ(session.dialogs.log.mid(session.dialogs.log.size() - 3),
              QStringList({"書き出し結果を入れるフォルダを選択してください。", "chooseFolder: ", "Bookを書き出しました。"}));

    // A cancelled choice writes nothing and says nothing more.
    session.dialogs.log.clear();
    // The first export used up the queued answer, so this chooser is cancelled.
    EXPECT_TRUE(MenuRouter::choose(window, "FileExportInde"));
    EXPECT_EQ(session.dialogs.log, QStringList({"書き出し結果を入れるフォルダを選択してください。", "chooseFolder: "}));
    EXPECT_EQ(namesIn(place()), QStringList({"Book-ExportedIndex"}));
}

namespace {

class BookmarkExportTest : public LibraryWindowTest {
protected:
    struct Bookmark {
        QString title;
        int page;
        // Lets whole lists be compared by title and page together.
        bool operator==(const Bookmark&) const = default;
    };

    // The top-level bookmarks of `pdf`'s outline, in order. A bookmark with
    // bookmarks of its own below it fails the test: the outline is flat.
    static QList<Bookmark> readOutline(const QString& pdf)
    {
        // Declared before the model so that it is destroyed after it; the model keeps a pointer to
        // the document.
        QPdfDocument document;
        EXPECT_EQ(document.load(pdf), QPdfDocument::Error::None);
        QPdfBookmarkModel model;
        model.setDocument(&document);
        QList<Bookmark> bookmarks;
        for (int i = 0; i < model.rowCount(); ++i) {
            const QModelIndex item = model.index(i, 0);
            bookmarks.append({item.data(int(QPdfBookmarkModel::Role::Title)).toString(),
                              item.data(int(QPdfBookmarkModel::Role::Page)).toInt()});
            EXPECT_EQ(model.rowCount(item), 0) << "nested under " << bookmarks.last().title.toStdString();
        }
        return bookmarks;
    }

    // The list's rows as bookmarks: column 1's text and column 0's page tag.
    QList<Bookmark> rowsOf(int tab) const
    {
        // Tab 0 is the file page, so the first package opened is tab 1. Page tags count from 0, as
        // the bookmark model's pages do, and need no conversion.
        QList<Bookmark> rows;
        PageListWidget* list = window->dataTab(tab).controls().LB;
        for (int i = 0; i < list->model()->rowCount(); ++i)
            rows.append({list->model()->index(i, 1).data().toString(), int(TreePageListRows(list).cellTag(i, 0))});
        return rows;
    }

    QString desktop() const { return session.home.desktop(); }
};

} // namespace

TEST_F(BookmarkExportTest, TheCopyCarriesOneBookmarkPerListRowInRowOrder)
{
    const QString package = writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    // Taken before the window opens the package, to show later that the export altered only its
    // copy.
    const QByteArray before = contentOf(package + "/Book.pdf");
    start();
    openFromList("Book.pkg");
    // Show the index rows too: they are exported as the list shows them.
    window->dataTab(1).controls().ShowIndexBV->click();
    session.dialogs.messages.clear();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    EXPECT_EQ(session.dialogs.messages,
              (QStringList{kBookmarkNotice, "ブックマーク付きのPDF `Book.pdfを新たにデスクトップに作成しました。"}));
    const QList<Bookmark> rows = rowsOf(1);
    ASSERT_GT(rows.size(), 12);  // headings and index rows besides the texts
    EXPECT_EQ(readOutline(desktop() + "/Book.pdf"), rows);
    // The package's PDF is unchanged.
    EXPECT_EQ(contentOf(package + "/Book.pdf"), before);
}

TEST_F(BookmarkExportTest, APdfNamedWithALeadingColonIsCopiedToTheDesktop)
{
    const QString package = writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    ASSERT_TRUE(QFile::rename(package + "/Book.pdf", package + "/:Book.pdf"));
    start();
    openFromList("Book.pkg");
    session.dialogs.messages.clear();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    EXPECT_EQ(namesIn(desktop()), QStringList{":Book.pdf"});
    // Qt treats a name with a leading colon as absolute, so joining it to a folder with QDir can
    // drop the folder. The copy must not end up in the working directory.
    EXPECT_FALSE(QFile::exists(QDir::currentPath() + "/:Book.pdf"));
    EXPECT_EQ(session.dialogs.messages.last(), "ブックマーク付きのPDF `:Book.pdfを新たにデスクトップに作成しました。");
}

TEST_F(BookmarkExportTest, AnExistingFileOnTheDesktopGivesTheCopyTheNextFreeName)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    QFile existing(desktop() + "/Book.pdf");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Recognisable content, so that an overwrite would show.
    existing.write("mine");
    existing.close();
    start();
    openFromList("Book.pkg");

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    EXPECT_EQ(session.dialogs.messages.last(), "ブックマーク付きのPDF `Book_1.pdfを新たにデスクトップに作成しました。");
    EXPECT_EQ(contentOf(desktop() + "/Book.pdf"), "mine");
    EXPECT_EQ(readOutline(desktop() + "/Book_1.pdf"), rowsOf(1));
}

TEST_F(BookmarkExportTest, RowsBeyondThePdfAreLeftOutAndReported)
{
    // Twelve pages of data over a PDF of five.
    writePackage({"Book.pkg", TestLibrary::bookLines(), 5});
    start();
    openFromList("Book.pkg");
    session.dialogs.messages.clear();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    QList<Bookmark> inside;
    int beyond = 0;
    for (const Bookmark& row : rowsOf(1)) {
        // Pages count from 0: with five pages, a row tagged 4 is the last one kept and a row
        // tagged 5 is left out.
        if (row.page < 5)
            inside.append(row);
        else
            ++beyond;
    }
    // Without a row past the end, the test would prove nothing about leaving rows out.
    ASSERT_GT(beyond, 0);
    EXPECT_EQ(readOutline(desktop() + "/Book.pdf"), inside);
    // The notice, the success message and then the number of rows left out, in that order.
    ASSERT_EQ(session.dialogs.messages.size(), 3);
    EXPECT_TRUE(session.dialogs.messages.at(1).startsWith("ブックマーク付きのPDF `Book.pdf"));
    EXPECT_TRUE(session.dialogs.messages.at(2).contains(QString::number(beyond)));
}

TEST_F(BookmarkExportTest, ADesktopThatCannotBeWrittenIsReported)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    start();
    openFromList("Book.pkg");
    session.dialogs.messages.clear();
    // A file stands where the Desktop folder should be (permissions would
    // not stop a test run by the superuser).
    ASSERT_TRUE(QDir(desktop()).removeRecursively());
    // With a plain file at this path, nothing can be created beneath it, whoever runs the test.
    QFile blocker(desktop());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    EXPECT_EQ(session.dialogs.messages.at(0), kBookmarkNotice);
    EXPECT_TRUE(session.dialogs.messages.at(1).startsWith("Failed to write file.\nErreur:"))
        << session.dialogs.messages.at(1).toStdString();
    // The failed export must not have replaced the file with a folder.
    EXPECT_TRUE(QFileInfo(desktop()).isFile());
}

TEST_F(BookmarkExportTest, AFullDesktopGetsNoCopyAndTheReason)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    FullDisk disk(desktop());
    SKIP_UNLESS_MOUNTED(disk);
    start();
    openFromList("Book.pkg");
    session.dialogs.messages.clear();
    // Filled last, so that the export itself is what meets the full disk.
    disk.fill();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    const QString failure = session.dialogs.messages.at(1);
    EXPECT_TRUE(failure.startsWith("Failed to write file.\nErreur:")) << failure.toStdString();
    // The system's own reason must reach the user, not just the general failure text.
    EXPECT_TRUE(failure.contains("No space left on device")) << failure.toStdString();
    EXPECT_TRUE(QDir(desktop()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty())
        << "no short copy stays on the Desktop";
}

TEST_F(BookmarkExportTest, ATabWithoutAPdfSaysSoAndWritesNothing)
{
    writePackage({"NoPdf.pkg", {"1\tText"}, 0});
    start();
    openFromList("NoPdf.pkg");
    session.dialogs.messages.clear();

    EXPECT_TRUE(MenuRouter::choose(window, "ListExportasbookmark"));
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    EXPECT_EQ(session.dialogs.messages.first(), kBookmarkNotice);
    // A missing PDF is explained in a message of its own, not passed on as an error text.
    EXPECT_FALSE(session.dialogs.messages.last().startsWith("Erreur:"));
    EXPECT_TRUE(namesIn(desktop()).isEmpty());
}

TEST_F(BookmarkExportTest, OnTheFilePageOnlyTheNoticeIsShown)
{
    start();
    // Calls the handler directly, without the menu router. No package has been opened, so the file
    // page is in front.
    window->_ListExportasbookmark_Action();
    EXPECT_EQ(session.dialogs.messages, QStringList{kBookmarkNotice});
    EXPECT_TRUE(namesIn(desktop()).isEmpty());
}
