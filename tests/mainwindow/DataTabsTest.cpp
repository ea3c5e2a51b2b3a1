/*
 * Opens packages from the main window's file list and checks the tab that each opening adds to two
 * panels at once, the list side (TB) and the PDF side (PDFTb). Index 0 is the file page on both,
 * and data tabs count from 1, so one index joins a tab's list, its view and its controls.
 * expectTabs is the shared check of that pairing, after openings that succeed and after ones that
 * fail; column and tags read back a tab's rows. A package has to be on disk before openFromList is
 * called for it. The remaining tests follow stored settings, damaged packages, input that arrives
 * during an opening, and choices or PDF links that must last into a new window.
 */
#include "TestLibrary.h"

#include "app/App.h"
#include "data/PackageReader.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"
#include "support/core/PdfFixture.h"

#include <QTest>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QHeaderView>
#include <QTreeWidget>
#include <QUrl>

using TestLibrary::Package;

namespace {

// Base names of the controls; expectTabs adds the tab index, as in "LB(1)". The two lists are
// joined there and looked up in the whole window, so a name under the wrong half would still pass.
const QStringList leftHalf{"LB", "WaitST", "SearchBT", "SearchObjectPU", "SearchTF", "SearchObjectPUNum",
                           "Label1", "Label2", "ShowIndexBV"};
const QStringList rightHalf{"PDFView", "FindTF", "PrevPageBV", "NextPageBV", "LaunchBV", "PageNumTF",
                            "CameraBV", "CanvasCB", "PageSizeSeg", "ViewCanvas"};

// Both panels hold exactly `tabs` pages, every tab's controls are there under
// their names "Name(i)", and a tab past the last has none (its accessors
// report it instead of reading past the end).
void expectTabs(const MainWindow* w, int tabs)
{
    // Controls of a tab taken back go with the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // `tabs` counts the file page too: a window with one package open has 2.
    EXPECT_EQ(w->TB()->panelCount(), tabs);
    EXPECT_EQ(w->PDFTb()->panelCount(), tabs);
    for (const QString& name : leftHalf + rightHalf) {
        // Starts at 0 because the file page has the full set as well. With 2 tabs, "LB(0)" and
        // "LB(1)" must exist and "LB(2)" must not. findChild still finds a widget that waits for
        // its deletion, hence the deferred deletes sent above.
        for (int i = 0; i < tabs; ++i)
            EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(i)), nullptr)
                << name.toStdString() << i;
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(tabs)), nullptr)
            << name.toStdString();
    }
    // In the data tabs the list and the view must be direct children of the page with the same
    // index in their own panel.
    for (int i = 1; i < tabs; ++i) {
        EXPECT_EQ(w->dataTab(i).controls().LB->parentWidget(), w->TB()->page(i));
        EXPECT_EQ(w->dataTab(i).controls().PDFView->parentWidget(), w->PDFTb()->page(i));
    }
    EXPECT_THROW(w->dataTab(tabs).controls().LB, OutOfRangeError);
    EXPECT_THROW(w->dataTab(tabs).controls().PDFView, OutOfRangeError);
    EXPECT_THROW(w->dataTab(tabs).controls().ViewCanvas, OutOfRangeError);
    // Both flags must be down whenever an opening is over, also when it was taken back after an
    // error.
    EXPECT_FALSE(w->pProtectPref);
    EXPECT_FALSE(w->pTabProtect);
}

// The shown text of column `c` for the top-level rows, from top to bottom.
QStringList column(PageListWidget* list, int c)
{
    QStringList texts;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        texts << list->model()->index(i, c).data().toString();
    return texts;
}

// The tag on column 0 of the top-level rows, in list order. It is the page a row stands for, and
// neighbours may share one.
QList<qint64> tags(PageListWidget* list)
{
    QList<qint64> all;
    for (int i = 0; i < list->model()->rowCount(); ++i)
        all << TreePageListRows(list).cellTag(i, 0);
    return all;
}

} // namespace

TEST_F(LibraryWindowTest, OpeningAPackageBuildsItsTabOnBothPanels)
{
    const QString book = writePackage({"1 Book.pkg", TestLibrary::bookLines(), 12});
    start();
    expectTabs(window, 1);
    openFromList("1 Book.pkg");

    expectTabs(window, 2);
    EXPECT_EQ(window->TB()->value(), 1);
    EXPECT_EQ(window->PDFTb()->value(), 1);
    EXPECT_EQ(window->pCurrentIDIndex, 1);
    // The caption is the package's name without ".pkg".
    EXPECT_EQ(window->PDFTb()->caption(1), "1 Book");
    // The tab's PDF is the package's own.
    window->dataTab(1).controls().LaunchBV->click();
    // value(0) gives an empty URL when nothing was opened, so a dead button fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(session.dialogs.openedUrls.value(0), QUrl::fromLocalFile(book + "/Book.pdf"));

    PageListWidget* list = window->dataTab(1).controls().LB;
    EXPECT_TRUE(list->isVisible());
    // The tab's list shows its column titles; the file page's hidden one has none.
    EXPECT_TRUE(list->header()->isVisible());
    // A header can count as visible and still have no height, so both are checked.
    EXPECT_GT(list->header()->height(), 0);
    EXPECT_TRUE(window->dataTab(0).controls().LB->isHeaderHidden());
    EXPECT_FALSE(window->dataTab(1).controls().WaitST->isVisible());
    // Rows that start a chapter carry the "▷" mark, the rows under them five spaces.
    EXPECT_EQ(column(list, 1).mid(0, 3),
              (QStringList{QString::fromUtf8("▷Preface"), "     A word before the book", "     How to read it"}));
    // Lined up with the texts above: "Preface" and "A word before the book" share tag 0, and "How
    // to read it" has tag 1.
    EXPECT_EQ(tags(list).mid(0, 5), (QList<qint64>{0, 0, 1, 2, 2}));
    EXPECT_FALSE(tags(list).contains(7)); // page 7 has no row
    EXPECT_TRUE(window->dataTab(1).controls().ShowIndexBV->isEnabled());
    EXPECT_EQ(window->dataTab(1).controls().ShowIndexBV->text(), "Index");
    EXPECT_FALSE(window->dataTab(0).controls().ShowIndexBV->isEnabled());
    EXPECT_FALSE(window->FiveKCB()->isVisible());

    PageView* view = window->dataTab(1).controls().PDFView;
    EXPECT_EQ(view->pageCount(), 12);
    // Pages of the view count from 0, so these 12 run from 0 to 11.
    EXPECT_EQ(view->currentPage(), 0);
    // Opening reads the settings but never writes them.
    EXPECT_FALSE(QFile::exists(book + "/PkgSettings.txt"));
}

TEST_F(LibraryWindowTest, EachOpeningAddsTheNextTabWithItsOwnModel)
{
    writePackage({"1 Book.pkg", TestLibrary::bookLines(), 12});
    writePackage({"2 Other.pkg", {"1\tOther text"}, 1});
    start();
    openFromList("1 Book.pkg");
    openFromList("2 Other.pkg");
    openFromList("1 Book.pkg");
    // Three openings and the file page; opening the first package again adds a tab rather than
    // going back to tab 1.
    expectTabs(window, 4);
    EXPECT_EQ(window->PDFTb()->value(), 3);
    EXPECT_EQ(window->PDFTb()->caption(2), "2 Other");
    EXPECT_EQ(window->PDFTb()->caption(3), "1 Book");
    const int plainRows = window->dataTab(1).controls().LB->model()->rowCount();
    EXPECT_EQ(window->dataTab(3).controls().LB->model()->rowCount(), plainRows);
    // The same package opened twice: each tab keeps its own data and list.
    window->dataTab(3).controls().ShowIndexBV->click();
    // Index rows come on top of the plain ones, so the count grows in tab 3 while tab 1, on the
    // same package, must keep its own.
    EXPECT_GT(window->dataTab(3).controls().LB->model()->rowCount(), plainRows);
    EXPECT_EQ(window->dataTab(1).controls().LB->model()->rowCount(), plainRows);
    EXPECT_EQ(window->dataTab(2).controls().PDFView->pageCount(), 1);
}

TEST_F(LibraryWindowTest, StoredSettingsChooseRowsAndIndexRowsWithoutBeingRewritten)
{
    const QString book = writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    QFile settings(book + "/PkgSettings.txt");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // The first line, 3, chooses "Persons", and the second, 1, the row at index 1 of
    // SearchObjectPUNum. The file is closed before start so that the bytes are on disk when the
    // opening reads them.
    settings.write("3\n1\n0\n1\n");
    settings.close();
    start();
    openFromList("Book.pkg");
    EXPECT_EQ(window->dataTab(1).controls().SearchObjectPU->currentText(), "Persons");
    EXPECT_EQ(window->dataTab(1).controls().SearchObjectPUNum->currentIndex(), 1);
    EXPECT_TRUE(window->dataTab(1).controls().ShowIndexBV->value());
    EXPECT_TRUE(column(window->dataTab(1).controls().LB, 1).contains(QString::fromUtf8("►Persons: Caesar")));
    // Read again after the opening: the bytes must be the same ones, not merely equal settings
    // written anew.
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), "3\n1\n0\n1\n");
}

TEST_F(LibraryWindowTest, StoredRowsThePopupsCannotSelectFallBackToRowZeroAndSearchesFind)
{
    // The separator row, and rows past the end or before "none".
    for (const QByteArray& stored : {QByteArray("2\n2\n0\n0\n"), QByteArray("9\n-2\n0\n0\n")}) {
        SCOPED_TRACE(stored.toStdString());
        const QString book = writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
        QFile settings(book + "/PkgSettings.txt");
        // The second round uses the same package, so the settings of the first are cut away before
        // the new ones go in.
        ASSERT_TRUE(settings.open(QIODevice::WriteOnly | QIODevice::Truncate));
        settings.write(stored);
        settings.close();
        // The window is made in the first round alone; the second adds another tab to it, which is
        // why the tab is taken from currentTab and not from a fixed index.
        if (!window)
            start();
        openFromList("Book.pkg");
        const DataTab& tab = window->currentTab();
        EXPECT_EQ(tab.controls().SearchObjectPU->currentIndex(), 0);
        EXPECT_EQ(tab.controls().SearchObjectPUNum->currentIndex(), 0);
        // Chapter names and book pages are searched: the row of the page found is selected.
        const TreePageListRows rows(tab.controls().LB);
        tab.controls().SearchTF->setText(QStringLiteral("chapter two"));
        tab.controls().SearchBT->click();
        // Setting the index to 0 is not enough if the search still works from the stored row, so
        // both searches must land on a real row: "chapter two" on tag 5, and book page 3 on tag 4.
        EXPECT_EQ(rows.cellTag(rows.selectedRow(), 0), 5);
        tab.controls().SearchTF->setText(QStringLiteral("3"));
        tab.controls().SearchBT->click();
        EXPECT_EQ(rows.cellTag(rows.selectedRow(), 0), 4);
        window->TB()->setValue(0);
    }
}

// Tab 1 is built at the first size and then stretched, tab 2 is built at the new size; both ways
// must end in the same layout. The last check holds the list's left edge to the file page's as
// well.
TEST_F(LibraryWindowTest, ATabOpenedAfterResizingMatchesTheEarlierOnes)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    start();
    openFromList("Book.pkg");
    window->resize(1300, 760);
    window->TB()->setValue(0);
    openFromList("Book.pkg");
    EXPECT_EQ(window->dataTab(2).controls().LB->size(), window->dataTab(1).controls().LB->size());
    EXPECT_EQ(window->dataTab(2).controls().SearchTF->geometry(), window->dataTab(1).controls().SearchTF->geometry());
    EXPECT_EQ(window->dataTab(2).controls().ShowIndexBV->geometry(), window->dataTab(1).controls().ShowIndexBV->geometry());
    EXPECT_EQ(window->dataTab(2).controls().LB->x(), window->dataTab(0).controls().LB->x());
}

TEST_F(LibraryWindowTest, BadPackagesOpenWithWhatTheyHave)
{
    struct Case {
        const char* name;
        Package package;
        QString extraMessage; // a message the opening must show; empty: none
        int pages;            // pages the view shows
    };
    const QString noPdf = QString::fromUtf8("Pdf書類が見つかりません。エイリアスが壊れているようです。");
    // In a Package a page count of 0 leaves out the PDF, and a last field of false leaves out
    // Data.txt.
    const Case cases[] = {
        {"no Data.txt", {"NoData.pkg", {}, 3, false}, QString::fromUtf8("正常なデータが選択されませんでした"), 3},
        {"no PDF", {"NoPdf.pkg", TestLibrary::bookLines(), 0}, noPdf, 0},
        {"more rows than pages", {"Short.pkg", TestLibrary::bookLines(), 3}, QString(), 3},
        {"Data.txt with NUL bytes",
         {"Damaged.pkg", {QStringLiteral("1\tone\u0000\u0000"), QStringLiteral("2\t\u0000two\u0000")}, 2},
         PackageReader::damagedDataMessage(), 2},
    };
    for (const Case& c : cases)
        writePackage(c.package);
    // A PDF that is no PDF, and a link whose PDF is gone.
    const QString fake = writePackage({"Fake.pkg", TestLibrary::bookLines(), 0});
    // The package was written without a PDF, so this text takes the name its own PDF would have.
    QFile text(fake + "/Book.pdf");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a PDF at all");
    text.close();
    const QString broken = writePackage({"Broken.pkg", TestLibrary::bookLines(), 0});
    // The link's target does not exist: the entry is in the folder but leads nowhere.
    ASSERT_TRUE(QFile::link(session.home.path() + "/gone.pdf", broken + "/Book.pdf"));
    start();

    // Tabs stay open from case to case, so the index keeps growing, through the second loop too.
    int tab = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a message from an earlier package cannot satisfy the check below.
        session.dialogs.messages.clear();
        openFromList(c.package.path);
        ++tab;
        expectTabs(window, tab + 1);
        if (!c.extraMessage.isEmpty()) {
            EXPECT_TRUE(session.dialogs.messages.contains(c.extraMessage))
                << session.dialogs.messages.join("|").toStdString();
        }
        EXPECT_EQ(window->dataTab(tab).controls().PDFView->pageCount(), c.pages);
        // Page commands on what the tab has never crash.
        window->mPDFGoTo(10);
        window->dataTab(tab).controls().NextPageBV->click();
        window->_PDFDown_Action();
        // Asking for page 10 and then going on must stop at the last page: index 2 of 3 pages, 1
        // of 2, and -1 when there is no PDF.
        EXPECT_EQ(window->dataTab(tab).controls().PDFView->currentPage(), c.pages > 0 ? c.pages - 1 : -1);
    }
    for (const char* name : {"Fake.pkg", "Broken.pkg"}) {
        SCOPED_TRACE(name);
        openFromList(name);
        ++tab;
        expectTabs(window, tab + 1);
        window->mPDFGoTo(3);
        window->_PDFNext_Action();
    }
    // The messages are not cleared in the loop above, so this looks through what both packages
    // showed. The text ends with the file name the user is asked to replace.
    const QString brokenMessage = noPdf + QString::fromUtf8("ダイアローグ上でPDF書類を選択してください。エイリアスの名前：Book.pdf");
    EXPECT_TRUE(session.dialogs.messages.contains(brokenMessage)) << session.dialogs.messages.join("|").toStdString();
}

namespace {

// Dialogs whose file chooser or "no data" message fails, as a platform
// failure in the middle of an opening would.
class FailingDialogs : public ScriptedDialogs {
public:
    // Compared with the whole text. Other messages pass, so the error report that follows the
    // failure can still be shown and read by the test.
    QString failOn;
    void message(const QString& text) override
    {
        // Recorded before the throw, so the message is in the list even though showing it fails.
        ScriptedDialogs::message(text);
        if (text == failOn)
            throw PlatformError("Dialog", "the box could not be shown");
    }
    QString chooseFile(const QString& prompt, const QString& filter, const QString& start) override
    {
        // Called for its record of the question; its answer is dropped, because the chooser fails
        // on each call.
        ScriptedDialogs::chooseFile(prompt, filter, start);
        throw PlatformError("Dialog", "the chooser could not be shown");
    }
};

} // namespace

// The two packages fail at different places: the one without a PDF when the file chooser is asked
// for, the one without Data.txt when its message is shown. Either way the window must end as it
// was before, with the first book's tab still there.
TEST_F(LibraryWindowTest, AFailedOpeningIsTakenBackWhole)
{
    writePackage({"1 Book.pkg", TestLibrary::bookLines(), 12});
    writePackage({"2 NoPdf.pkg", TestLibrary::bookLines(), 0});
    writePackage({"3 NoData.pkg", {}, 2, false});
    start();
    openFromList("1 Book.pkg");
    // Nothing hands this object to the window: making it is what puts it in place of the session's
    // dialogs, so it comes after the first, plain opening.
    FailingDialogs dialogs;
    dialogs.failOn = QString::fromUtf8("正常なデータが選択されませんでした");

    for (const char* name : {"2 NoPdf.pkg", "3 NoData.pkg"}) {
        SCOPED_TRACE(name);
        window->TB()->setValue(0);
        dialogs.messages.clear();
        openFromList(name);
        // Still the file page and the first book; nothing of the failed tab may be left on either
        // panel.
        expectTabs(window, 2);
        EXPECT_EQ(window->PDFTb()->value(), 0);
        EXPECT_EQ(window->TB()->value(), 0);
        EXPECT_EQ(window->pCurrentIDIndex, 0);
        EXPECT_TRUE(window->Timer1()->isActive());
        // Stops here on an empty list, as last() needs at least one entry.
        ASSERT_FALSE(dialogs.messages.isEmpty());
        EXPECT_TRUE(dialogs.messages.last().startsWith("Erreur:")) << dialogs.messages.last().toStdString();
    }
    // The window goes on: the next opening takes the next index.
    ScriptedDialogs plain;
    // With a new ScriptedDialogs in place the chooser and the messages work again.
    openFromList("1 Book.pkg");
    // The two failures used up no index: this book becomes tab 2, not tab 4.
    expectTabs(window, 3);
    EXPECT_EQ(window->PDFTb()->caption(2), "1 Book");
    EXPECT_EQ(window->dataTab(2).controls().LB->model()->rowCount(), window->dataTab(1).controls().LB->model()->rowCount());
}

TEST_F(LibraryWindowTest, ClicksAndDropsWhileAPackageOpensDoNotReachTheWindow)
{
    writePackage({"1 Book.pkg", TestLibrary::bookLines(), 12});
    start();
    bool interrupted = false;
    // Runs during the opening's first turn of the event loop, as the user would.
    QTimer::singleShot(0, window, [&] {
        interrupted = true;
        // If these got through, Open or the double click would add a further tab and Ctrl+W would
        // close the window; the tab count and isVisible below would show it.
        QTest::mouseClick(window->OpenBT(), Qt::LeftButton);
        QTest::mouseDClick(window->FileLB()->viewport(), Qt::LeftButton);
        QTest::keyClick(window, Qt::Key_W, Qt::ControlModifier);
        // The new tab's "Index" button, made before its list is filled.
        if (auto* index = window->findChild<QWidget*>("ShowIndexBV(1)"))
            QTest::mouseClick(index, Qt::LeftButton);
    });
    openFromList("1 Book.pkg");
    // Without this the test would pass emptily if the timer had not fired by the time the opening
    // was over.
    EXPECT_TRUE(interrupted);
    expectTabs(window, 2);
    // The list shows what the stored settings ask for: no index rows.
    EXPECT_FALSE(window->dataTab(1).controls().ShowIndexBV->value());
    EXPECT_GT(window->dataTab(1).controls().LB->model()->rowCount(), 0);
    for (const QString& text : column(window->dataTab(1).controls().LB, 1))
        EXPECT_FALSE(text.startsWith(QString::fromUtf8("►"))) << text.toStdString();
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join("|").toStdString();
}

TEST_F(LibraryWindowTest, ChoicesMadeInATabComeBackWhenTheBookIsOpenedInANewWindow)
{
    // Page 1 gives "1\tPage 1</Names/_/Name 1/></Years/_/1901/>". The entries named Names and
    // Years are what the two popups offer later.
    QStringList lines;
    for (int page = 1; page <= 4; ++page)
        lines << QStringLiteral("%1\tPage %1</Names/_/Name %1/></Years/_/%2/>").arg(page).arg(1900 + page);
    writePackage({"Kept.pkg", lines, 4});
    start();
    openFromList("Kept.pkg");
    {
        // The block ends the life of this reference before the window that owns the controls is
        // closed.
        const DataTab::Controls& c = window->dataTab(1).controls();
        // findText gives -1 for a missing entry, and setCurrentIndex(-1) would quietly clear the
        // popup, so the test stops first.
        ASSERT_NE(c.SearchObjectPU->findText("Names"), -1);
        ASSERT_NE(c.SearchObjectPUNum->findText("Years"), -1);
        c.SearchObjectPU->setCurrentIndex(c.SearchObjectPU->findText("Names"));
        c.SearchObjectPUNum->setCurrentIndex(c.SearchObjectPUNum->findText("Years"));
        c.ShowIndexBV->click();
        c.PageSizeSeg->click();
        ASSERT_TRUE(c.ShowIndexBV->value());
        ASSERT_TRUE(c.PageSizeSeg->value());
    }
    // The window goes; another one opens the same book.
    MainWindow* first = window;
    // The second window is made before the first is closed, so the application is not left without
    // a window. Index 0 then picks the first as the one to close.
    App::instance()->mNewMainWindow();
    App::instance()->pCurrentMainWindowID = 0;
    App::instance()->mCloseMainWindow();
    // The closed window goes with its deferred delete, which has to run before the windows are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(session.windowCount(), 1);
    // The fixture still points at the closed window; openFromList needs the new one.
    window = session.window(0);
    ASSERT_NE(window, first);
    openFromList("Kept.pkg");

    const DataTab::Controls& c = window->dataTab(1).controls();
    // Compared by text, so the same entry must come back, whatever its row.
    EXPECT_EQ(c.SearchObjectPU->currentText(), "Names");
    EXPECT_EQ(c.SearchObjectPUNum->currentText(), "Years");
    EXPECT_TRUE(c.ShowIndexBV->value());
    EXPECT_TRUE(c.PageSizeSeg->value());
    // The list shows the index rows, as the toggle says.
    EXPECT_TRUE(column(c.LB, 1).join("|").contains("Name 1")) << column(c.LB, 1).join("|").toStdString();
}

TEST_F(LibraryWindowTest, APdfSavedWithoutExtensionIsAskedForOnceAndOpensWithoutAQuestionAfter)
{
    // The book the user keeps as "scan", with no ".pdf" in its name.
    const QString scan = session.home.path() + "/scan";
    const QString package = writePackage({"Scan.pkg", TestLibrary::bookLines(), 0});
    ASSERT_TRUE(PdfFixture::write(scan, 12));
    start();
    // Queued before the opening, since the chooser is asked for while openFromList runs.
    session.dialogs.fileAnswers.enqueue(scan);
    openFromList("Scan.pkg");
    ASSERT_EQ(session.dialogs.log.filter("chooseFile").size(), 1);
    // QDir::System also lists links whose target is missing, so a broken one left behind would
    // show up here.
    const QStringList entries = QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
    // The entry made in the package gets the ".pdf" that the user's own file lacks.
    EXPECT_EQ(entries, (QStringList{"Data.txt", "scan.pdf"}));

    // Opened again, in a window started anew: no question, no new link.
    for (int opening = 2; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        AppSession::resetApp();
        // Cleared before start, so a question asked while the window is being made counts too.
        session.dialogs.log.clear();
        start();
        openFromList("Scan.pkg");
        EXPECT_TRUE(session.dialogs.log.isEmpty()) << session.dialogs.log.join('|').toStdString();
        // canonicalFilePath resolves links, so the tab must hold the path of the real file and not
        // that of the entry inside the package.
        EXPECT_EQ(window->dataTab(1).pdfPath(), QFileInfo(scan).canonicalFilePath());
        EXPECT_EQ(QDir(package).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System), entries);
    }
}
