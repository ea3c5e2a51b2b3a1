// Data tabs on the right half: a PDF opened into a new tab with its own page
// view and tool row, the page-size toggle and its fits, and the switch between
// the PDF view and the page canvas.
#include "shell/AppResources.h"
#include "pageview/NewSmartCanvas.h"
#include "data/DataObject.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPdfDocument>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

// Base names of the right-half controls. A tab's own copy carries its index in brackets, so
// "PDFView(0)" belongs to the file page and "PDFView(3)" to the third data tab; findChild returns
// null for a name that does not match exactly.
const QStringList kRightHalf{QStringLiteral("PDFView"),  QStringLiteral("NextPageBV"), QStringLiteral("PrevPageBV"),
                             QStringLiteral("PageSizeSeg"), QStringLiteral("LaunchBV"), QStringLiteral("FindTF"),
                             QStringLiteral("PageNumTF"), QStringLiteral("CameraBV"),  QStringLiteral("CanvasCB"),
                             QStringLiteral("ViewCanvas")};

// Mapping into content() gives controls with different parents, such as those on different tab
// pages, one common coordinate system, so their places can be compared. mapTo needs content() to
// be an ancestor of the control.
QRect windowRect(const MainWindow* w, const QWidget* control)
{
    return QRect(control->mapTo(w->content(), QPoint(0, 0)), control->size());
}

// A file that cannot be opened gives the same empty list as an empty file. Skipping empty parts
// drops the piece after the final newline, but also a blank line in the middle, which would move
// later lines up by one.
QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Each test gets a new fixture object, and so its own session and library. The window pointer is
// borrowed from the session.
class PdfTabs : public ::testing::Test {
protected:
    AppSession session;
    MainWindow* w = nullptr;

    void SetUp() override
    {
        w = session.window(0);
        // A fatal failure in SetUp keeps the test body from running, so the tests use the window
        // without checking it again.
        ASSERT_NE(w, nullptr);
    }

    // A package folder in the library with a PDF of `pages` pages ("<name> 1"...);
    // no PDF when `pages` is 0.
    QString makePackage(const QString& folderName, int pages, QSizeF pointSize = QSizeF(595, 842))
    {
        const QString folder = session.home.activeData() + QLatin1Char('/') + folderName;
        QDir().mkpath(folder);
        // The folder name goes into the page text, which lets a test tell by a text search which
        // package's PDF a tab holds. The file is called book.pdf whatever the package.
        if (pages > 0)
            PdfFixture::write(folder + QStringLiteral("/book.pdf"), pages, folderName, pointSize);
        return folder;
    }

    // Opens a package folder as a new data tab, as the file list does, with a
    // one-row page table and the stored page size `pageSizeSetting`; the tab
    // is shown.
    int openTab(const QString& folder, qint64 pageSizeSetting = 0)
    {
        // The page table and the settings have to be on disk before mMakeNewTab, because the
        // stored page size takes effect while the tab opens.
        writeFile(folder + QStringLiteral("/Data.txt"), "1\tThe first page\n");
        if (pageSizeSetting != 0)
            writeFile(folder + QStringLiteral("/PkgSettings.txt"),
                      QStringLiteral("0\n1\n%1\n0\n").arg(pageSizeSetting).toUtf8());
        // Indexes start at 0 with the file page, so the count before opening is the index the new
        // tab will get: with only the file page the count is 1, and the first package becomes tab
        // 1.
        const int b = w->TB()->panelCount();
        w->mMakeNewTab(folder);
        QApplication::processEvents();
        return b;
    }

    // ASSERT_TRUE returns without a value, so it can stand only in a void function. A failure ends
    // this helper but not its caller. The destructor of the QFile closes it, so the bytes are
    // written out on return.
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    int openPackage(const QString& folderName, int pages, qint64 pageSizeSetting = 0,
                    QSizeF pointSize = QSizeF(595, 842))
    {
        const QString folder = makePackage(folderName, pages, pointSize);
        return openTab(folder, pageSizeSetting);
    }
};

} // namespace

TEST_F(PdfTabs, EachPackageGetsTheNextTabWithItsOwnViewAndData)
{
    // Package n gets n + 1 pages, so the page counts 2, 3 and 4 tell the tabs apart below.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(openPackage(QStringLiteral("Book%1.pkg").arg(n), n + 1), n);
    // The three packages and the file page.
    EXPECT_EQ(w->PDFTb()->panelCount(), 4);
    for (const QString& name : kRightHalf) {
        EXPECT_NE(w->findChild<QWidget*>(QStringLiteral("%1(3)").arg(name)), nullptr) << qPrintable(name);
        // Three packages end at index 3, so a control with index 4 would mean that a tab was built
        // ahead of need.
        EXPECT_EQ(w->findChild<QWidget*>(QStringLiteral("%1(4)").arg(name)), nullptr) << qPrintable(name);
    }
    for (int i = 1; i <= 3; ++i) {
        const DataObject& data = *w->dataTab(i).data();
        PageView* view = w->dataTab(i).controls().PDFView;
        // Each tab shows its PDF's view and fit, not the canvas.
        EXPECT_TRUE(w->dataTab(i).controls().ViewCanvas->isHidden());
        EXPECT_TRUE(view->autoScales());
        EXPECT_EQ(w->PDFTb()->caption(i), QStringLiteral("Book%1").arg(i));
        EXPECT_EQ(view->parentWidget(), w->PDFTb()->page(i));
        EXPECT_EQ(w->dataTab(i).controls().FindTF->parentWidget(), w->PDFTb()->page(i));
        EXPECT_EQ(data.PDFFi, session.home.activeData() + QStringLiteral("/Book%1.pkg/book.pdf").arg(i));
        EXPECT_EQ(view->pageCount(), i + 1);  // tab i shows package i's PDF
        // The page text starts with the folder name, so a hit in this document shows that it came
        // from package i and not from another tab.
        const PageSelection hit = PageView::findString(view->document(), QStringLiteral("Book%1.pkg 1").arg(i), {});
        EXPECT_EQ(hit.page, 0);
    }
    // Opening turned both panels to the last tab.
    EXPECT_EQ(w->PDFTb()->value(), 3);
    EXPECT_EQ(w->TB()->value(), 3);
    EXPECT_EQ(w->pCurrentIDIndex, 3);
    EXPECT_TRUE(w->Timer1()->isActive());
}

TEST_F(PdfTabs, ANewTabShowsTheWholeFirstPageWithItsToolRow)
{
    const int t = openPackage(QStringLiteral("Atlas.pkg"), 4);
    PageView* view = w->dataTab(t).controls().PDFView;
    EXPECT_EQ(view->currentPage(), 0);
    EXPECT_TRUE(view->autoScales());
    const QSizeF page = view->rowSizeForPage(0);
    // The 595 by 842 page in the 600 by 430 view is scaled by about 430 / 842 = 0.51, which makes
    // it some 304 wide. Height is therefore the limit, and the half pixel allows for rounding.
    EXPECT_LE(page.width(), view->width() + 0.5);
    EXPECT_NEAR(page.height(), view->height(), 0.5);  // a tall page fills the height
    for (const QString& name : kRightHalf) {
        QWidget* member = w->findChild<QWidget*>(QStringLiteral("%1(%2)").arg(name).arg(t));
        ASSERT_NE(member, nullptr) << qPrintable(name);
        // Only the canvas starts hidden; for the other names the right side is false.
        EXPECT_EQ(member->isHidden(), name == QStringLiteral("ViewCanvas")) << qPrintable(name);
        EXPECT_EQ(windowRect(w, member).topLeft(),
                  windowRect(w, w->findChild<QWidget*>(name + QStringLiteral("(0)"))).topLeft())
            << qPrintable(name);
    }
    // Copies of one picture share their cache key, so equal keys prove the same picture without
    // comparing pixels.
    EXPECT_EQ(w->dataTab(t).controls().PageSizeSeg->picture().cacheKey(), AppResources::cmd_FillHeight().cacheKey());
    EXPECT_FALSE(w->dataTab(t).controls().PageSizeSeg->value());
    EXPECT_FALSE(w->dataTab(t).controls().CanvasCB->isChecked());
    EXPECT_FALSE(view->antiAlias());  // AntiAliasCB is never checked
    EXPECT_EQ(windowRect(w, view), QRect(393, 61, 600, 430));
}

TEST_F(PdfTabs, CaptionsComeFromThePackageName)
{
    // The tabs stay open from row to row, so the order counts: ".pkg" is the third row and its
    // caption is "3". The other rows show that a repeated ending is removed whole and that its
    // case does not matter.
    const struct {
        const char* folder;
        const char* caption;
    } cases[] = {
        {"Book.pkg", "Book"},
        {"Vol.pkg.pkg", "Vol"},
        {".pkg", "3"},  // an empty name: the tab's number
        {"Mixed.PKG", "Mixed"},
        {"Grammaire.pkg", "Grammaire"},
    };
    for (const auto& c : cases) {
        const int t = openPackage(QString::fromUtf8(c.folder), 1);
        EXPECT_EQ(w->PDFTb()->caption(t), QString::fromUtf8(c.caption)) << c.folder;
    }
}

TEST_F(PdfTabs, ANewTabInAnEnlargedWindowGetsTheEnlargedViewSize)
{
    // The part of the window's height that content() does not get. Adding it to 700 makes the
    // content exactly 700 tall.
    const int bar = w->height() - w->content()->height();
    w->resize(1300, 700 + bar);
    QApplication::processEvents();
    const int t = openPackage(QStringLiteral("Wide.pkg"), 2);
    // The content grows from 1000 by 500 to 1300 by 700, and the view takes all of it: 600 + 300
    // by 430 + 200.
    EXPECT_EQ(w->dataTab(0).controls().PDFView->size(), QSize(900, 630));
    EXPECT_EQ(w->dataTab(t).controls().PDFView->size(), QSize(900, 630));
    w->resize(1000, 500 + bar);
    QApplication::processEvents();
    EXPECT_EQ(w->dataTab(t).controls().PDFView->size(), QSize(600, 430));  // and follows the window
}

TEST_F(PdfTabs, TheFitWidthToggleScalesByTheWholeRowWidthAndIsSaved)
{
    // A page 612.4 points wide in a 600-point view: scale 600 / 612.
    const int t = openPackage(QStringLiteral("Letter.pkg"), 3, 0, QSizeF(612.4, 792));
    const QString settings = session.home.activeData() + QStringLiteral("/Letter.pkg/PkgSettings.txt");
    ASSERT_FALSE(QFile::exists(settings));  // opening writes nothing
    PageView* view = w->dataTab(t).controls().PDFView;
    // Makes sure that the fixture kept the fractional width's whole part. The divisor matters: 600
    // / 612 is 0.9804 while 600 / 612.4 is 0.9797, far enough apart for the exact comparison below
    // to tell them.
    ASSERT_EQ(std::trunc(view->document()->pagePointSize(0).width()), 612);

    w->dataTab(t).controls().PageSizeSeg->click();
    EXPECT_EQ(w->dataTab(t).controls().PageSizeSeg->picture().cacheKey(), AppResources::cmd_FillWidth().cacheKey());
    EXPECT_FALSE(view->autoScales());
    EXPECT_DOUBLE_EQ(view->scaleFactor(), 600.0 / 612);
    // The third line is the page size; the one-row page table has no number kinds.
    EXPECT_EQ(readLines(settings), (QStringList{"0", "0", "1", "0"}));

    w->dataTab(t).controls().PageSizeSeg->click();
    EXPECT_EQ(w->dataTab(t).controls().PageSizeSeg->picture().cacheKey(), AppResources::cmd_FillHeight().cacheKey());
    EXPECT_TRUE(view->autoScales());
    EXPECT_EQ(readLines(settings), (QStringList{"0", "0", "0", "0"}));
}

TEST_F(PdfTabs, AStoredFitWidthOpensTheTabFittedToItsWidth)
{
    // The 1 is in the settings before the tab opens, so the fit is in force without a click. Here
    // the page is enlarged, as 600 / 595 is about 1.008.
    const int t = openPackage(QStringLiteral("Stored.pkg"), 2, 1);
    EXPECT_TRUE(w->dataTab(t).controls().PageSizeSeg->value());
    EXPECT_EQ(w->dataTab(t).controls().PageSizeSeg->picture().cacheKey(), AppResources::cmd_FillWidth().cacheKey());
    EXPECT_FALSE(w->dataTab(t).controls().PDFView->autoScales());
    EXPECT_DOUBLE_EQ(w->dataTab(t).controls().PDFView->scaleFactor(), 600.0 / 595);
    // Any other stored value opens the tab fitting the page.
    const int u = openPackage(QStringLiteral("Odd.pkg"), 2, 7);
    EXPECT_FALSE(w->dataTab(u).controls().PageSizeSeg->value());
    EXPECT_EQ(w->dataTab(u).controls().PageSizeSeg->picture().cacheKey(), AppResources::cmd_FillHeight().cacheKey());
    EXPECT_TRUE(w->dataTab(u).controls().PDFView->autoScales());
}

TEST_F(PdfTabs, SwitchingToTheCanvasAndBackKeepsThePage)
{
    const int t = openPackage(QStringLiteral("Switch.pkg"), 6);
    PageView* view = w->dataTab(t).controls().PDFView;
    NewSmartCanvas* canvas = w->dataTab(t).controls().ViewCanvas;
    // Pages count from 0, so this is the fourth of six. A page other than the first reveals a
    // switch that resets the view.
    view->goToPage(3);
    const double scale = view->scaleFactor();
    const QRect viewPlace = windowRect(w, view);

    w->dataTab(t).controls().CanvasCB->click();
    EXPECT_TRUE(view->isHidden());
    // The hidden one of the pair is parked as a 5 by 5 square in the corner while the other takes
    // its place; the switch back reverses this.
    EXPECT_EQ(windowRect(w, view), QRect(0, 0, 5, 5));
    EXPECT_FALSE(canvas->isHidden());
    EXPECT_TRUE(canvas->isEnabled());
    EXPECT_EQ(windowRect(w, canvas), viewPlace);
    EXPECT_TRUE(w->dataTab(t).controls().FindTF->isHidden());
    EXPECT_TRUE(w->Label3()->isHidden());

    w->dataTab(t).controls().CanvasCB->click();
    EXPECT_FALSE(view->isHidden());
    EXPECT_EQ(windowRect(w, view), viewPlace);
    EXPECT_TRUE(canvas->isHidden());
    EXPECT_FALSE(canvas->isEnabled());
    EXPECT_EQ(windowRect(w, canvas), QRect(0, 0, 5, 5));
    EXPECT_EQ(view->currentPage(), 3);
    EXPECT_DOUBLE_EQ(view->scaleFactor(), scale);
    EXPECT_FALSE(w->dataTab(t).controls().FindTF->isHidden());
    EXPECT_TRUE(w->Label3()->isHidden());  // gone for good
}

TEST_F(PdfTabs, WithTheCanvasShownTheToggleFitsOnlyTheCanvas)
{
    const int t = openPackage(QStringLiteral("Canvas.pkg"), 2);
    PageView* view = w->dataTab(t).controls().PDFView;
    // The toggle acts on whichever of the two is shown, so the canvas has to come up before the
    // first click on it.
    w->dataTab(t).controls().CanvasCB->click();
    w->dataTab(t).controls().PageSizeSeg->click();
    EXPECT_EQ(w->dataTab(t).controls().ViewCanvas->SC_DisplayMode(), 1);
    EXPECT_TRUE(view->autoScales());  // the hidden view keeps its fit
    w->dataTab(t).controls().PageSizeSeg->click();
    EXPECT_EQ(w->dataTab(t).controls().ViewCanvas->SC_DisplayMode(), 0);
    // After a resize with the canvas shown, the view returns in the canvas's place.
    const int bar = w->height() - w->content()->height();
    w->resize(1200, 600 + bar);
    QApplication::processEvents();
    const QRect canvasPlace = windowRect(w, w->dataTab(t).controls().ViewCanvas);
    // The content is 200 wider and 100 taller than at the start, so 600 by 430 becomes 800 by 530
    // with the corner unmoved.
    EXPECT_EQ(canvasPlace, QRect(393, 61, 800, 530));
    w->dataTab(t).controls().CanvasCB->click();
    EXPECT_EQ(windowRect(w, view), canvasPlace);
}

TEST_F(PdfTabs, ATabWhosePdfCannotBeOpenedIsBuiltAndIgnoresPageCommands)
{
    // Asking for 0 pages makes only the folder, which leaves the name book.pdf free for a file
    // that is no PDF.
    const QString folder = makePackage(QStringLiteral("Broken.pkg"), 0);
    QFile broken(folder + QStringLiteral("/book.pdf"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("this is not a PDF");
    // Closing writes the bytes out before the tab opens the file.
    broken.close();
    const int t = openTab(folder);
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages.first().contains(broken.fileName()));
    const int u = openPackage(QStringLiteral("NoPdf.pkg"), 0);  // no PDF: the lookup says so
    // Opening both tabs has already produced messages. Clearing them here lets the check at the
    // end cover the page commands alone.
    session.dialogs.messages.clear();
    for (int tab : {t, u}) {
        // A view without a document reports page -1 and a count of 0.
        EXPECT_EQ(w->dataTab(tab).controls().PDFView->currentPage(), -1);
        EXPECT_EQ(w->dataTab(tab).controls().PDFView->pageCount(), 0);
        // Each control is clicked twice, so both directions of the switch run without a document
        // and the tab ends as it began, with the view shown and the canvas hidden.
        w->dataTab(tab).controls().PageSizeSeg->click();
        w->dataTab(tab).controls().PageSizeSeg->click();
        w->dataTab(tab).controls().CanvasCB->click();
        w->dataTab(tab).controls().CanvasCB->click();
        w->dataTab(tab).applyFit();
        EXPECT_TRUE(w->dataTab(tab).controls().ViewCanvas->isHidden());
        EXPECT_FALSE(w->dataTab(tab).controls().PDFView->isHidden());
    }
    EXPECT_TRUE(session.dialogs.messages.isEmpty());  // no error reached the user
    EXPECT_EQ(w->PDFTb()->panelCount(), 3);
    EXPECT_EQ(w->PDFTb()->value(), u);
}

TEST_F(PdfTabs, ATabsOwnPageButtonsStepThatTabWhicheverTabIsInFront)
{
    const int first = openPackage(QStringLiteral("First.pkg"), 4);
    const int second = openPackage(QStringLiteral("Second.pkg"), 4);
    // The test means something only while the first tab is behind the second.
    ASSERT_EQ(w->PDFTb()->value(), second);
    auto page = [this](int tab) { return w->dataTab(tab).controls().PDFView->currentPage(); };
    // An assistive tool can press the buttons of a tab that is not in front.
    w->dataTab(first).controls().NextPageBV->click();
    // Two steps forward and one back leave the first tab on page 1, a value that differs from the
    // second tab's 0, so a step taken by the wrong tab shows up in either check.
    w->dataTab(first).controls().NextPageBV->click();
    EXPECT_EQ(page(first), 2);
    EXPECT_EQ(page(second), 0);
    w->dataTab(first).controls().PrevPageBV->click();
    EXPECT_EQ(page(first), 1);
    EXPECT_EQ(page(second), 0);
    // The file page's buttons step no tab.
    w->dataTab(0).controls().NextPageBV->click();
    // Tab 0 is the file page, and its button must leave both data tabs where they were.
    EXPECT_EQ(page(first), 1);
    EXPECT_EQ(page(second), 0);
}
