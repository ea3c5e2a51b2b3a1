/*
 * Drives a whole main window over a temporary library: its stored place and size, the file list
 * and its rebuilds, the opening of packages and folders, and the messages for what cannot be read
 * or written. Packages are mostly written before start(), which opens the window; later changes
 * reach the list through an activation or an expanded folder. Building, expanding, searching and
 * opening all let the event loop turn while they work. Several tests use a zero timer to act in
 * the middle of such a run, and check that the action waits until the rows or tabs are no longer
 * in use.
 */
#include "TestLibrary.h"

#include "app/App.h"
#include "shell/MenuRouter.h"
#include "data/DataObject.h"
#include "mainwindow/LibraryFileList.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "platform/TabPanel.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/core/Dialogs.h"
#include "support/core/FullDisk.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <fstream>

namespace {

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed, and so
// flushed, when `file` goes out of scope.
void writePref(const QString& folder, const QByteArray& text)
{
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile file(folder + "/MainWinPref.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// A file that is missing or cannot be opened reads as empty.
QByteArray readPref(const QString& folder)
{
    QFile file(folder + "/MainWinPref.txt");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Lists the top-level rows and those of expanded folders in one flat sequence. A new
// LibraryFileList around the same tree is enough, since the rows are in the tree itself.
QStringList fileRows(MainWindow* w)
{
    QStringList names;
    for (QTreeWidgetItem* row : LibraryFileList(w->FileLB()).rows())
        names << row->text(0);
    return names;
}

// The window system tells the window it is active, as when the user comes
// back to it from another program.
void activate(QWidget* window)
{
    // sendEvent delivers at once, so the window's handler has run by the time this returns.
    QEvent activation(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activation);
}

} // namespace

TEST_F(LibraryWindowTest, StoredPlaceAndSizeAreReadAsWholeNumbers)
{
    struct Case {
        QByteArray file;
        QPoint place;
        QSize size;
    };
    // The lines are left, top, width and height. Fractions are cut towards zero, so 12.7 gives 12
    // and -3.9 gives -3. LF, CR LF and a lone CR all end a line, and a fifth line is ignored.
    const Case cases[] = {
        {"-300\n40\n1100\n600\n", {-300, 40}, {1100, 600}},
        {"12.7\r\n-3.9\r\n1234.9\r\n567\r\nextra\n", {12, -3}, {1234, 567}},
        {"30\r45\r1010\r510", {30, 45}, {1010, 510}},
        // Missing lines read as 0; the window keeps its minimum size.
        {"70\n80\n", {70, 80}, {1000, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        // Ends the case before this one. The file has to be written before start(), because the
        // new window takes its place from it.
        AppSession::resetApp();
        writePref(session.home.prefFolder(), c.file);
        start();
        EXPECT_EQ(window->pos(), c.place);
        EXPECT_EQ(window->content()->size(), c.size);
    }
}

TEST_F(LibraryWindowTest, ClosingStoresThePlaceThatTheNextWindowTakes)
{
    start();
    // Opening a window stores nothing; the file first appears when a window closes.
    EXPECT_FALSE(QFile::exists(session.home.prefFolder() + "/MainWinPref.txt"));
    EXPECT_EQ(window->content()->size(), QSize(1000, 500));
    window->move(40, 33);
    // The window's height includes more than its content, so it is raised by a difference: 500 +
    // 55 gives the 555 expected below.
    window->resize(1111, window->height() + 55);
    const QPoint place = window->pos(); // as the window system reports it
    App::instance()->mNewMainWindow();
    // Makes the first window, the one just moved, the current one, so that it and not the newer
    // window is closed.
    App::instance()->pCurrentMainWindowID = 0;
    App::instance()->mCloseMainWindow();
    EXPECT_EQ(readPref(session.home.prefFolder()),
              QStringLiteral("%1\n%2\n1111\n555\n").arg(place.x()).arg(place.y()).toUtf8());

    App::instance()->mNewMainWindow();
    // The window opened second has moved up to index 0, so the third one is at index 1.
    MainWindow* third = session.window(1);
    EXPECT_EQ(third->pos(), place);
    EXPECT_EQ(third->content()->size(), QSize(1111, 555));
}

TEST_F(LibraryWindowTest, ClosingOnAFullDiskKeepsTheStoredPlaceAndSaysSo)
{
    start();
    FullDisk disk(session.home.prefFolder());
    // The test is skipped where the small disk cannot be mounted.
    SKIP_UNLESS_MOUNTED(disk);
    // The old place has to be stored before the disk is filled, or there would be no room for it.
    writePref(disk.path(), "10\n20\n1000\n500\n");
    disk.fill();
    window->move(40, 33);
    App::instance()->mNewMainWindow();
    App::instance()->pCurrentMainWindowID = 0;
    App::instance()->mCloseMainWindow();
    // The failed write must leave the earlier file whole, neither emptied nor cut short.
    EXPECT_EQ(readPref(disk.path()), "10\n20\n1000\n500\n");
    ASSERT_EQ(session.dialogs.messages.filter("Erreur:").size(), 1) << session.dialogs.messages.join("|").toStdString();
    EXPECT_TRUE(session.dialogs.messages.filter("Erreur:").first().contains("MainWinPref.txt"));
}

TEST_F(LibraryWindowTest, AFolderCollapsedWhileTheListYieldsStaysOpenUntilTheRunHasEnded)
{
    for (int i = 1; i <= 6; ++i)
        writePackage({QString("Annex/Sub/%1 Inner.pkg").arg(i), {"1\ti"}, 0});
    writePackage({"Annex/x match.pkg", {"1\tx"}, 0});
    writePackage({"Z match.pkg", {"1\tz"}, 0});
    start();
    QTreeWidget* list = window->FileLB();
    // As an assistive tool collapses a row: no input event, from a turn of the
    // event loop that the list's own reading gives.
    const auto collapseAnnexSoon = [&] {
        // A zero timer fires at the next turn of the event loop. It is set before the expansion or
        // search begins, so it goes off inside that run. The row is looked up only then, not kept
        // from earlier.
        QTimer::singleShot(0, list, [&] {
            if (QTreeWidgetItem* annex = fileRow("Annex"))
                list->collapseItem(annex);
        });
    };
    // The list with both folders open. It is expected after the expansion and again after the
    // search, since the collapse is put off both times.
    const QStringList whole{"Annex", "Sub", "1 Inner.pkg", "2 Inner.pkg", "3 Inner.pkg", "4 Inner.pkg",
                            "5 Inner.pkg", "6 Inner.pkg", "x match.pkg", "Z match.pkg"};

    // The sub-folder is read whole; its parent stays open.
    list->expandItem(fileRow("Annex"));
    collapseAnnexSoon();
    list->expandItem(fileRow("Sub"));
    EXPECT_EQ(fileRows(window), whole);
    EXPECT_TRUE(fileRow("Annex")->isExpanded());

    // The find goes on over the rows it started on.
    window->dataTab(0).controls().SearchTF->setText("match");
    collapseAnnexSoon();
    window->dataTab(0).controls().SearchBT->click();
    EXPECT_EQ(fileRows(window), whole);
    ASSERT_NE(LibraryFileList(list).selectedRow(), nullptr);
    // The first match lies inside Annex. Had the folder closed during the search, this row would
    // be gone and only "Z match.pkg" would be left to find.
    EXPECT_EQ(LibraryFileList(list).selectedRow()->text(0), "x match.pkg");

    // Once nothing runs, the folder collapses as asked.
    list->collapseItem(fileRow("Annex"));
    // Closing Annex also removes the rows of Sub inside it.
    EXPECT_EQ(fileRows(window), (QStringList{"Annex", "Z match.pkg"}));
}

TEST_F(LibraryWindowTest, ANameThatIsNotUtf8IsLeftOutAndNamed)
{
    writePackage({"1 Good.pkg", {"1\tg"}, 0});
    writePackage({"Annex/2 Inner.pkg", {"1\ti"}, 0});
    // Made from raw bytes: Qt would turn them into U+FFFD, a valid name.
    ASSERT_EQ(::mkdir((QFile::encodeName(library()) + "/Caf\xE9.pkg").constData(), 0755), 0);
    // This one lies in a sub-folder, so it is met only when Annex is expanded, which is why the
    // second message comes later than the first.
    ASSERT_EQ(::mkdir((QFile::encodeName(library()) + "/Annex/\xFF.pkg").constData(), 0755), 0);
    start();
    EXPECT_EQ(fileRows(window), (QStringList{"1 Good.pkg", "Annex"}));
    window->FileLB()->expandItem(fileRow("Annex"));
    EXPECT_EQ(fileRows(window), (QStringList{"1 Good.pkg", "Annex", "2 Inner.pkg"}));
    const QStringList said = session.dialogs.messages.filter("not valid UTF-8");
    ASSERT_EQ(said.size(), 2) << session.dialogs.messages.join("|").toStdString();
    // The name is shown with U+FFFD in place of the byte that could not be read.
    EXPECT_TRUE(said.at(0).contains(QString::fromUtf8("Caf\uFFFD.pkg"))) << said.at(0).toStdString();
    EXPECT_TRUE(said.at(1).contains(library() + "/Annex")) << said.at(1).toStdString();
}

TEST_F(LibraryWindowTest, APackageNamedWithALeadingColonOpens)
{
    // Qt takes a path that begins with a colon for one of its built-in resources, so the name
    // works only when joined to its folder.
    writePackage({":Other.pkg", {"1\tOne", "2\tTwo"}, 2});
    start();
    openFromList(":Other.pkg");
    ASSERT_EQ(window->TB()->panelCount(), 2);
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join("|").toStdString();
    EXPECT_EQ(window->dataTab(1).controls().LB->model()->rowCount(), 2);
}

TEST_F(LibraryWindowTest, APipeInThePlaceOfDataOrPdfOpensAnEmptyPartInsteadOfWaiting)
{
    // Opening a named pipe would wait for a writer for ever.
    const QString noData = writePackage({"1 Pipe data.pkg", {}, 1, false});
    // The package was written without a data file, because mkfifo fails when the name is already
    // taken.
    ASSERT_EQ(::mkfifo(QFile::encodeName(noData + "/Data.txt").constData(), 0644), 0);
    const QString noPdf = writePackage({"2 Pipe pdf.pkg", {"1\tOne"}, 0});
    // No pages means no PDF was written, so the name is free for the pipe.
    ASSERT_EQ(::mkfifo(QFile::encodeName(noPdf + "/Book.pdf").constData(), 0644), 0);
    start();

    openFromList("1 Pipe data.pkg");
    // The tab opens all the same, with an empty list, and the message says that no proper data was
    // selected.
    ASSERT_EQ(window->TB()->panelCount(), 2);
    EXPECT_EQ(window->dataTab(1).controls().LB->model()->rowCount(), 0);
    ASSERT_FALSE(session.dialogs.messages.isEmpty());
    EXPECT_EQ(session.dialogs.messages.first(), "正常なデータが選択されませんでした");

    session.dialogs.messages.clear();
    openFromList("2 Pipe pdf.pkg");
    ASSERT_EQ(window->TB()->panelCount(), 3);
    // The rows are loaded although the PDF is not; the message says that the PDF could not be
    // opened.
    EXPECT_EQ(window->dataTab(2).controls().LB->model()->rowCount(), 1);
    EXPECT_TRUE(session.dialogs.messages.join("|").contains("PDFを開けませんでした"))
        << session.dialogs.messages.join("|").toStdString();
}

TEST_F(LibraryWindowTest, ARelinkedPackageKeepsThePathItsTabSavesTo)
{
    const QString source = writePackage({"Source.pkg", {"1\tOne"}, 2});
    const QString package = writePackage({"Book.PKG", {"1\tOne", "2\tTwo"}, 0});
    // The link points to a file that does not exist, so the window has to ask for another PDF
    // while it opens the package.
    ASSERT_TRUE(QFile::link(session.home.path() + "/Gone.pdf", package + "/Book.pdf"));
    start();
    // Queued before the opening, because the question comes up during it.
    session.dialogs.fileAnswers << source + "/Book.pdf";
    openFromList("Book.PKG");
    ASSERT_EQ(window->TB()->panelCount(), 2);

    // The click makes the tab save its settings. They must go to Book.PKG, although the PDF was
    // picked from Source.pkg.
    window->dataTab(1).controls().ShowIndexBV->click();
    EXPECT_TRUE(session.dialogs.messages.filter("Erreur:").isEmpty()) << session.dialogs.messages.join("|").toStdString();
    EXPECT_TRUE(QFile::exists(package + "/PkgSettings.txt"));
}

TEST_F(LibraryWindowTest, ActivationRebuildsTheListOnlyWhenTheLibraryChanged)
{
    writePackage({"2 B.pkg", {"1\tb"}, 0});
    writePackage({"Annex/Inner.pkg", {"1\ti"}, 0});
    start();
    EXPECT_EQ(fileRows(window), (QStringList{"2 B.pkg", "Annex"}));
    // An index that fits no window, so that the check below shows the activation setting it.
    App::instance()->pCurrentMainWindowID = -1;

    window->FileLB()->expandItem(window->FileLB()->topLevelItem(1));
    EXPECT_EQ(fileRows(window), (QStringList{"2 B.pkg", "Annex", "Inner.pkg"}));
    // A change inside a sub-folder leaves the library's date alone.
    writePackage({"Annex/Second.pkg", {"1\ts"}, 0});
    // A folder's date changes when an entry directly in it is added or removed. Second.pkg changed
    // the date of Annex and not that of the library, so the rows stay as they were, with Annex
    // still open.
    window->Event_Activate();
    EXPECT_EQ(App::instance()->pCurrentMainWindowID, 0);
    EXPECT_EQ(fileRows(window), (QStringList{"2 B.pkg", "Annex", "Inner.pkg"}));

    window->FileLB()->collapseItem(window->FileLB()->topLevelItem(1));
    EXPECT_EQ(fileRows(window), (QStringList{"2 B.pkg", "Annex"}));
    // Opening the folder again reads it afresh, which brings in Second.pkg without a rebuild.
    window->FileLB()->expandItem(window->FileLB()->topLevelItem(1));
    EXPECT_EQ(fileRows(window), (QStringList{"2 B.pkg", "Annex", "Inner.pkg", "Second.pkg"}));

    // This package lies directly in the library and so changes its date. The rebuilt list starts
    // with its folders closed.
    writePackage({"1 A.pkg", {"1\ta"}, 0});
    window->Event_Activate();
    EXPECT_EQ(fileRows(window), (QStringList{"1 A.pkg", "2 B.pkg", "Annex"}));
    // A double click on a package row opens it.
    QTreeWidgetItem* row = fileRow("1 A.pkg");
    window->FileLB()->setCurrentItem(row);
    emit window->FileLB()->itemDoubleClicked(row, 0);
    EXPECT_EQ(window->TB()->panelCount(), 2);
}

TEST_F(LibraryWindowTest, AMissingLibraryIsReportedOnce)
{
    start();
    ASSERT_TRUE(QDir(library()).removeRecursively());
    session.dialogs.messages.clear();
    // Two direct builds and two activations all meet the missing folder, yet only the first may
    // say so.
    window->mMakeFiList();
    window->Event_Activate();
    window->Event_Activate();
    window->mMakeFiList();
    EXPECT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(fileRows(window).isEmpty());
    // Once it is back, the next activation lists it again.
    writePackage({"Back.pkg", {"1\tb"}, 0});
    window->Event_Activate();
    EXPECT_EQ(fileRows(window), QStringList{"Back.pkg"});
}

TEST_F(LibraryWindowTest, AFolderOpensItsOwnPackagesAndAsksAboveTen)
{
    // Eleven is the smallest number that brings up the question, and ten below is the largest that
    // does not.
    for (int i = 1; i <= 11; ++i)
        writePackage({QStringLiteral("Eleven/%1.pkg").arg(i), {"1\ttext"}, 1});
    for (int i = 1; i <= 10; ++i)
        writePackage({QStringLiteral("Ten/%1.pkg").arg(i), {"1\ttext"}, 1});
    // Not one of Ten's own packages. If it were counted there would be eleven, and the question
    // would appear.
    writePackage({"Ten/Sub/Deep.pkg", {"1\ttext"}, 1});
    writePackage({"Empty/readme", {}, 0, false});
    start();
    const QString question = QString::fromUtf8("11個のデータを一度に開くことになります。本当によろしいですか。");

    openFromList("Empty");
    EXPECT_EQ(window->TB()->panelCount(), 1);
    EXPECT_FALSE(window->FiveKCB()->isVisibleTo(window));

    // The answer is the index of the button: 1 declines and 0 accepts. It is queued before the
    // opening that asks.
    session.dialogs.questionAnswers.enqueue(1); // No
    openFromList("Eleven");
    // The question gives the number of packages, 11, and asks whether they should really be opened
    // at once.
    EXPECT_EQ(session.dialogs.log.filter("question: ").value(0), "question: " + question);
    EXPECT_EQ(session.dialogs.questionIcons, QList<Dialogs::Icon>{Dialogs::Icon::Caution});
    EXPECT_EQ(window->TB()->panelCount(), 1);

    // Back to the file page, where the library list is.
    window->TB()->setValue(0);
    session.dialogs.log.clear();
    openFromList("Ten");
    EXPECT_TRUE(session.dialogs.log.filter("question: ").isEmpty());
    // The file page and ten packages. Declining the eleven added nothing.
    EXPECT_EQ(window->TB()->panelCount(), 11);
    // In the folder's own (name) order.
    EXPECT_EQ(window->PDFTb()->caption(1), "1");
    // Sorted as text, "10" follows "1" directly and comes before "2", unlike in the file list,
    // which goes by the number.
    EXPECT_EQ(window->PDFTb()->caption(2), "10");

    window->TB()->setValue(0);
    session.dialogs.questionAnswers.enqueue(0); // Yes
    openFromList("Eleven");
    // 11 panels from before and 11 new ones.
    EXPECT_EQ(window->TB()->panelCount(), 22);
    EXPECT_FALSE(window->pTabProtect);
}

TEST_F(LibraryWindowTest, ADoubleClickOnAFolderOpensItsPackagesAndLeavesItClosed)
{
    for (int i = 1; i <= 3; ++i)
        writePackage({QStringLiteral("Three/%1.pkg").arg(i), {"1\ttext"}, 1});
    start();
    QTreeWidget* list = window->FileLB();
    QTreeWidgetItem* folder = fileRow("Three");
    ASSERT_NE(folder, nullptr);
    list->setCurrentItem(folder);
    // The rectangle is in the viewport's coordinates, and the viewport is also the widget that
    // receives the mouse events.
    const QPoint at = list->visualItemRect(folder).center();
    // A press and release, then the second press that the system reports as a double-click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QMouseEvent second(QEvent::MouseButtonDblClick, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &second);

    // The file page and the three packages.
    EXPECT_EQ(window->TB()->panelCount(), 4);
    // A tree normally expands a row on a double-click. Here the folder must stay closed, with no
    // child rows read.
    EXPECT_FALSE(folder->isExpanded());
    EXPECT_EQ(folder->childCount(), 0);
}

TEST_F(LibraryWindowTest, CloseWindowChosenWhileItOpensPackagesClosesItOnceAllAreOpen)
{
    for (int i = 1; i <= 4; ++i)
        writePackage({QStringLiteral("Four/%1.pkg").arg(i), {"1\ttext"}, 1});
    start();
    // Becomes null by itself when the window is deleted, so it can be asked after `window` no
    // longer points to anything.
    const QPointer<MainWindow> alive(window);
    bool closedDuringTheOpening = false;
    // Runs at the opening's first turn of the event loop, as Close Window would.
    QTimer::singleShot(0, window, [&] {
        MenuRouter::choose(window, QStringLiteral("FileClose"));
        // Noted inside the timer, straight after the command, because the window is still busy
        // opening packages at that moment.
        closedDuringTheOpening = alive.isNull() || !window->isVisible();
    });
    openFromList("Four");
    // The checks below use `window`, so the test must stop here if it is already gone.
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(closedDuringTheOpening);
    EXPECT_EQ(window->TB()->panelCount(), 5) << "every package was opened";
    EXPECT_TRUE(session.dialogs.messages.filter("Erreur:").isEmpty()) << session.dialogs.messages.join("|").toStdString();
    // The postponed close needs further turns of the event loop after the opening has returned.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
    EXPECT_TRUE(App::instance()->pMainWindowArray.isEmpty());
    // The window has been deleted, so the fixture must not keep a pointer to it.
    window = nullptr;
}

TEST_F(LibraryWindowTest, FindOnTheFilePageSearchesTheList)
{
    for (const char* name : {"1 Éléments.pkg", "2 Grammar.pkg", "3 Elements bis.pkg"})
        writePackage({QString::fromUtf8(name), {"1\tx"}, 0});
    start();
    // Capitals without accents match "Éléments" as well as "Elements".
    window->dataTab(0).controls().SearchTF->setText("ELEMENTS");
    window->dataTab(0).controls().SearchBT->click();
    ASSERT_NE(window->FileLB()->currentItem(), nullptr)
        << fileRows(window).join("|").toStdString() << " status: " << window->StatusST()->text().toStdString();
    EXPECT_EQ(window->FileLB()->currentItem()->text(0), QString::fromUtf8("1 Éléments.pkg"));
    // The same text again goes on from the selected row and reaches the next match.
    window->dataTab(0).controls().SearchBT->click();
    EXPECT_EQ(window->FileLB()->currentItem()->text(0), "3 Elements bis.pkg");
    window->dataTab(0).controls().SearchTF->setText("zoology");
    window->dataTab(0).controls().SearchBT->click();
    // A search that finds nothing keeps the selection and says in the status line that no file was
    // found.
    EXPECT_EQ(window->FileLB()->currentItem()->text(0), "3 Elements bis.pkg");
    EXPECT_EQ(window->StatusST()->text(), QString::fromUtf8("該当ファイルは見つかりませんでした"));
}

TEST_F(LibraryWindowTest, FieldsAndListsCarryAccessibleNames)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 2});
    start();
    openFromList("Book.pkg");
    for (int tab : {0, 1}) {
        EXPECT_FALSE(window->dataTab(tab).controls().SearchTF->accessibleName().isEmpty()) << tab;
        EXPECT_FALSE(window->dataTab(tab).controls().LB->accessibleName().isEmpty()) << tab;
    }
    EXPECT_FALSE(window->FileLB()->accessibleName().isEmpty());
    // The name has to equal the placeholder of the file page's field, so the two texts must be
    // changed together.
    EXPECT_EQ(window->dataTab(1).controls().SearchTF->accessibleName(), window->dataTab(0).controls().SearchTF->placeholderText());
    EXPECT_EQ(window->dataTab(1).controls().SearchObjectPU->accessibleName(), "Letter search:");
    EXPECT_EQ(window->dataTab(1).controls().SearchObjectPUNum->accessibleName(), "Number Search");
    EXPECT_EQ(window->dataTab(1).controls().FindTF->accessibleName(), window->dataTab(1).controls().FindTF->placeholderText());
    // The tool row's buttons show a picture and no caption.
    QStringList names;
    for (BevelButton* button : {window->dataTab(1).controls().PrevPageBV, window->dataTab(1).controls().NextPageBV, window->dataTab(1).controls().PageSizeSeg,
                                window->dataTab(1).controls().LaunchBV, window->dataTab(1).controls().CameraBV})
        names << button->accessibleName();
    EXPECT_EQ(names, (QStringList{"Previous page", "Next page", "Page size: fit the width or the height",
                                  "Open the PDF in its own program", "Capture the page"}));
}

TEST_F(LibraryWindowTest, ARebuildAskedForDuringABuildRunsAfterIt)
{
    for (const char* name : {"1.pkg", "2.pkg", "3.pkg", "4.pkg", "5.pkg"})
        writePackage({name, {"1\tx"}, 0});
    start();
    int asked = 0;
    // The window is activated at the build's first turn of the event loop.
    QTimer::singleShot(0, window, [&] {
        ++asked;
        writePackage({"6.pkg", {"1\tx"}, 0});
        activate(window);
    });
    window->mMakeFiList();
    // Already 1 when the build returns, which proves that the request came during the build and
    // not after it.
    EXPECT_EQ(asked, 1);
    const QStringList all{"1.pkg", "2.pkg", "3.pkg", "4.pkg", "5.pkg", "6.pkg"};
    // The second build runs later from the event loop, so the test waits for the sixth row.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fileRows(window) == all; })) << fileRows(window).join("|").toStdString();
}

TEST_F(LibraryWindowTest, ARebuildAskedForWhileRowsAreInUseWaitsForThem)
{
    // Expanding a folder and finding in the list hold rows across turns of the
    // event loop; a rebuild then (an activation after the library changed)
    // would delete them under their feet.
    const struct {
        const char* what;
        std::function<void()> use;
    } cases[] = {
        {"expand", [this] { fileRow("Annex")->setExpanded(true); }},
        {"find",
         [this] {
             // No name contains this text, so the search has to go through all the rows before it
             // ends.
             window->dataTab(0).controls().SearchTF->setText("zzz");
             window->dataTab(0).controls().SearchBT->click();
         }},
    };
    for (int i = 1; i <= 5; ++i)
        writePackage({QStringLiteral("Annex/%1.pkg").arg(i), {"1\tx"}, 0});
    writePackage({"B.pkg", {"1\tx"}, 0});
    start();
    int n = 0;
    for (const auto& c : cases) {
        // A new name for each case, so that the library has changed again and the activation has a
        // reason to rebuild.
        const QString added = QStringLiteral("New %1.pkg").arg(++n);
        // Starts as true so that the check fails if the timer did not fire while the rows were in
        // use.
        bool rebuiltAtOnce = true;
        QTimer::singleShot(0, window, [&] {
            writePackage({added, {"1\tx"}, 0});
            activate(window);
            // Looked up straight after the activation, while the expansion or search is still
            // running. The row must not be there yet.
            rebuiltAtOnce = fileRow(added) != nullptr;
        });
        c.use();
        EXPECT_FALSE(rebuiltAtOnce) << c.what;
        // The rebuild was put off, not dropped: the row appears once the event loop turns again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return fileRow(added) != nullptr; })) << c.what;
        EXPECT_TRUE(session.dialogs.messages.filter("Erreur:").isEmpty()) << c.what;
    }
}

TEST_F(LibraryWindowTest, AnItemThatCannotBeListedIsReportedOnce)
{
    writePackage({"Good.pkg", {"1\tx"}, 0});
    // A name that is no UTF-8 cannot be listed.
    const std::string bad = QFile::encodeName(library()).toStdString() + "/Bad\xff.pkg";
    // Made with the standard library from raw bytes, since a QString cannot carry the stray byte
    // in the name.
    ASSERT_TRUE(std::ofstream(bad).good());
    start();
    // Neither activation may repeat the message that came with the first listing.
    window->Event_Activate();
    window->Event_Activate();
    EXPECT_EQ(session.dialogs.messages.filter("not valid UTF-8").size(), 1)
        << session.dialogs.messages.join("|").toStdString();
    EXPECT_EQ(fileRows(window), QStringList{"Good.pkg"});
    // Once the name is mended, the next activation lists the library again.
    ASSERT_EQ(std::rename(bad.c_str(), (QFile::encodeName(library()).toStdString() + "/Mended.pkg").c_str()), 0);
    window->Event_Activate();
    EXPECT_EQ(fileRows(window), (QStringList{"Good.pkg", "Mended.pkg"}));
}
