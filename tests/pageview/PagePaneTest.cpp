// The page pane as a window uses it: pages shown from their top, steps held
// within the document, a screen scrolled, the two fits, the switch between
// view and canvas, find that starts over after the last hit, and a document
// that could not be opened.
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "platform/PageView.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QPdfDocument>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>

namespace {

class PagePaneTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QWidget window;
    QWidget* content = new QWidget(&window);
    PageView* view = new PageView(content);
    NewSmartCanvas* canvas = new NewSmartCanvas(content);
    PagePane pane{view, canvas, content};

    PagePaneTest()
    {
        window.resize(800, 600);
        content->setGeometry(0, 20, 800, 580);
        view->setGeometry(100, 40, 600, 430);
        canvas->setGeometry(100, 40, 102, 72);
        canvas->hide();
        window.show();
    }

    QString book(int pages, QSizeF pointSize = QSizeF(595, 842))
    {
        const QString path = dir.filePath(QStringLiteral("book.pdf"));
        PdfFixture::write(path, pages, QStringLiteral("Page"), pointSize);
        return path;
    }

    int scrollY() const { return view->verticalScrollBar()->value(); }
};

} // namespace

TEST_F(PagePaneTest, PagesShowFromTheirTopAndStepsStayInTheDocument)
{
    ASSERT_TRUE(pane.openPdf(book(5)));
    pane.setFit(PagePane::Fit::Width);   // a page taller than the view
    QApplication::processEvents();
    const struct {
        const char* move;
        std::function<void()> run;
        int page;
    } moves[] = {
        {"page 3", [&] { pane.showPage(3); }, 3},
        {"past the end", [&] { pane.showPage(40); }, 4},
        {"negative: nothing", [&] { pane.showPage(-1); }, 4},
        {"step on at the end", [&] { pane.step(1); }, 4},
        {"two back", [&] { pane.step(-2); }, 2},
        {"far back", [&] { pane.step(-9); }, 0},
    };
    for (const auto& move : moves) {
        move.run();
        EXPECT_EQ(pane.currentPage(), move.page) << move.move;
        EXPECT_EQ(scrollY(), 0) << move.move;   // the top of the page
    }
    EXPECT_EQ(pane.pageCounterText(), QStringLiteral("1 / 5"));

    pane.scrollScreen(true);
    EXPECT_EQ(pane.currentPage(), 0);
    EXPECT_EQ(scrollY(), view->verticalScrollBar()->maximum());
    EXPECT_GT(scrollY(), 0);
    pane.scrollScreen(false);
    EXPECT_EQ(scrollY(), 0);
}

TEST_F(PagePaneTest, FitsThePageOrItsWidth)
{
    ASSERT_TRUE(pane.openPdf(book(2, QSizeF(300, 400))));
    QSignalSpy scales(&pane, &PagePane::scaleChanged);
    pane.setFit(PagePane::Fit::Width);
    EXPECT_FALSE(view->autoScales());
    EXPECT_NEAR(view->rowSizeForPage(0).width(), view->width(), 1.0);
    pane.setFit(PagePane::Fit::Page);
    EXPECT_TRUE(view->autoScales());
    EXPECT_LE(view->rowSizeForPage(0).height(), view->height() + 1.0);
    EXPECT_GE(scales.count(), 1);
}

TEST_F(PagePaneTest, TheSwitchPutsTheCanvasInTheViewsPlaceAndBack)
{
    ASSERT_TRUE(pane.openPdf(book(3)));
    const QRect place = view->geometry();
    pane.switchView();
    EXPECT_TRUE(pane.showsCanvas());
    EXPECT_EQ(pane.shownWidget(), canvas);
    EXPECT_EQ(canvas->geometry(), place);
    EXPECT_TRUE(canvas->isVisible());
    EXPECT_TRUE(canvas->isEnabled());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->geometry(), QRect(0, 0, 5, 5));   // parked at the content's corner
    EXPECT_EQ(pane.pageCounterText(), QString());      // the canvas counts no pages here

    pane.setFit(PagePane::Fit::Width);
    EXPECT_EQ(canvas->SC_DisplayMode(), 1);

    pane.switchView();
    EXPECT_FALSE(pane.showsCanvas());
    EXPECT_EQ(pane.shownWidget(), view);
    EXPECT_EQ(view->geometry(), place);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(canvas->isVisible());
    EXPECT_FALSE(canvas->isEnabled());
}

TEST_F(PagePaneTest, FindGoesFromHitToHitAndStartsOverAfterTheLast)
{
    ASSERT_TRUE(pane.openPdf(book(12)));
    // "Page 1" is on page 1 and pages 10 to 12.
    const int expected[] = {0, 9, 10, 11};
    for (int page : expected) {
        ASSERT_TRUE(pane.findNext(QStringLiteral("page 1")));
        EXPECT_EQ(pane.currentPage(), page);
        EXPECT_EQ(view->currentSelection().page, page);
    }
    EXPECT_FALSE(pane.findNext(QStringLiteral("page 1")));
    EXPECT_EQ(pane.currentPage(), 0);
    EXPECT_FALSE(view->currentSelection().isValid());
    EXPECT_TRUE(pane.findNext(QStringLiteral("page 1")));
    EXPECT_EQ(pane.currentPage(), 0);
}

TEST_F(PagePaneTest, ADocumentThatCannotBeOpenedLeavesAnEmptyPaneThatIgnoresCommands)
{
    const QString broken = dir.filePath(QStringLiteral("broken.pdf"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a pdf");
    file.close();
    // Opening a named pipe would wait for a writer for ever.
    const QString pipe = dir.filePath(QStringLiteral("pipe.pdf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);

    for (const QString& path : {broken, pipe, dir.filePath(QStringLiteral("gone.pdf")), dir.path()}) {
        SCOPED_TRACE(path.toStdString());
        pane.openPdf(book(3));
        EXPECT_FALSE(pane.openPdf(path));
        EXPECT_FALSE(pane.hasPages());
        pane.showPage(2);
        pane.step(1);
        pane.scrollScreen(true);
        pane.setFit(PagePane::Fit::Width);
        EXPECT_FALSE(pane.findNext(QStringLiteral("x")));
        EXPECT_EQ(pane.currentPage(), -1);
        EXPECT_EQ(pane.pageCounterText(), QString());
    }

    EXPECT_TRUE(pane.openPdf(QString()));   // nothing to open is no failure
    EXPECT_FALSE(pane.hasPages());
}
