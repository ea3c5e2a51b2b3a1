// The PDF page view: one page at a time, moves and their history, scaling,
// find and selection, and its page cache. PDFs are made by the test; page i
// shows "Page i+1".
#include "platform/PageView.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPageSize>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PageViewTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QPdfDocument document;
    PageView view;

    void open(int pages, QSizeF pointSize = QSizeF(595, 842))
    {
        const QString path = dir.filePath(QStringLiteral("book.pdf"));
        ASSERT_TRUE(PdfFixture::write(path, pages, QStringLiteral("Page"), pointSize));
        ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
        view.resize(600, 430);
        view.show();
        view.setDocument(&document);
        QApplication::processEvents();
    }

    int scrollY() const { return view.verticalScrollBar()->value(); }
    int maxScrollY() const { return view.verticalScrollBar()->maximum(); }
};

void mouse(QWidget* target, QEvent::Type type, QPoint at)
{
    QMouseEvent event(type, at, target->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

} // namespace

TEST_F(PageViewTest, MovesShowOnePageAndNeverLeaveTheDocument)
{
    open(10);
    EXPECT_EQ(view.pageCount(), 10);
    EXPECT_EQ(view.currentPage(), 0);
    const struct {
        const char* move;
        std::function<void()> run;
        int page;
    } steps[] = {
        {"go to 4", [&] { view.goToPage(4); }, 4},
        {"next", [&] { view.goToNextPage(); }, 5},
        {"previous", [&] { view.goToPreviousPage(); }, 4},
        {"last", [&] { view.goToLastPage(); }, 9},
        {"next at the last page", [&] { view.goToNextPage(); }, 9},
        {"past the end is ignored", [&] { view.goToPage(10); }, 9},
        {"negative is ignored", [&] { view.goToPage(-1); }, 9},
        {"first", [&] { view.goToFirstPage(); }, 0},
        {"previous at the first page", [&] { view.goToPreviousPage(); }, 0},
    };
    int changes = 0;
    QObject::connect(&view, &PageView::currentPageChanged, [&changes] { ++changes; });
    for (const auto& step : steps) {
        step.run();
        EXPECT_EQ(view.currentPage(), step.page) << step.move;
    }
    EXPECT_EQ(changes, 5);  // only moves that changed the page
}

TEST_F(PageViewTest, ADestinationPutsItsPointAtTheTopOfTheView)
{
    open(5);
    view.setScaleFactor(2.0);
    ASSERT_EQ(view.rowSizeForPage(3), QSizeF(1190, 1684));
    view.goToDestination(3, QPointF(0, 842));  // top of the page
    EXPECT_EQ(view.currentPage(), 3);
    EXPECT_EQ(scrollY(), 0);
    view.goToDestination(3, QPointF(0, 421));  // halfway down
    EXPECT_EQ(scrollY(), 842);
    EXPECT_DOUBLE_EQ(view.currentLocation().y(), 421);
    view.goToDestination(3, QPointF(0, 0));  // bottom: as far as the page goes
    EXPECT_EQ(scrollY(), maxScrollY());
    EXPECT_EQ(maxScrollY(), 1684 - 430);
    view.goToPage(4);  // a page is shown from its top
    EXPECT_EQ(scrollY(), 0);
}

TEST_F(PageViewTest, ScrollingAScreenStaysInThePageUntilItsEdge)
{
    open(3);
    view.setScaleFactor(1.0);
    view.goToPage(1);
    view.scrollPageDown();
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_GT(scrollY(), 0);
    while (scrollY() < maxScrollY())
        view.scrollPageDown();
    view.scrollPageDown();  // at the bottom: the next page from its top
    EXPECT_EQ(view.currentPage(), 2);
    EXPECT_EQ(scrollY(), 0);
    view.scrollPageUp();  // at the top: the previous page from its bottom
    EXPECT_EQ(view.currentPage(), 1);
    EXPECT_EQ(scrollY(), maxScrollY());
}

TEST_F(PageViewTest, ScaleFitsThePageOrItsWidth)
{
    open(2);
    view.setAutoScales(true);
    EXPECT_NEAR(view.scaleFactor(), 430.0 / 842, 1e-9);  // the whole page shows
    view.resize(600, 2000);
    EXPECT_NEAR(view.scaleFactor(), 600.0 / 595, 1e-9);  // it refits when resized
    view.resize(600, 430);
    view.fitWidth();
    EXPECT_FALSE(view.autoScales());
    EXPECT_NEAR(view.rowSizeForPage(0).width(), 600, 1e-6);
    view.setScaleFactor(1.5);
    EXPECT_EQ(view.rowSizeForPage(1), QSizeF(595 * 1.5, 842 * 1.5));
    view.setScaleFactor(0);  // not a scale: ignored
    EXPECT_DOUBLE_EQ(view.scaleFactor(), 1.5);
}

TEST_F(PageViewTest, HistoryWalksBackAndForthThroughMoves)
{
    open(10);
    view.setScaleFactor(1.0);
    EXPECT_FALSE(view.canGoBack());
    view.goToPage(2);
    view.goToPage(5);
    view.scrollPageDown();  // the reader scrolls within page 5 before leaving it
    const int scrolled = scrollY();
    view.goToPage(7);
    view.goBack();
    EXPECT_EQ(view.currentPage(), 5);
    EXPECT_EQ(scrollY(), scrolled);
    view.goBack();
    EXPECT_EQ(view.currentPage(), 2);
    view.goForward();
    EXPECT_EQ(view.currentPage(), 5);
    EXPECT_TRUE(view.canGoForward());
    view.goToPage(1);  // a new move drops what lay ahead
    EXPECT_FALSE(view.canGoForward());
    view.goBack();
    EXPECT_EQ(view.currentPage(), 5);
    view.goBack();
    view.goBack();
    view.goBack();  // past the start: stays at the first place
    EXPECT_EQ(view.currentPage(), 0);
    EXPECT_FALSE(view.canGoBack());
}

TEST_F(PageViewTest, FindWalksTheHitsInOrderIgnoringCase)
{
    open(12);
    // "page 1" stands on pages 1, 10, 11 and 12.
    QList<int> pages;
    PageSelection hit;
    while ((hit = PageView::findString(&document, QStringLiteral("page 1"), hit)).isValid()) {
        pages << hit.page;
        EXPECT_EQ(hit.text, QStringLiteral("Page 1"));
        EXPECT_FALSE(hit.bounds.isEmpty());
        ASSERT_LT(pages.size(), 10);
    }
    EXPECT_EQ(pages, (QList<int>{0, 9, 10, 11}));
    const struct {
        const char* text;
        Qt::CaseSensitivity sensitivity;
        int page;
    } cases[] = {
        {"PAGE 7", Qt::CaseInsensitive, 6},
        {"PAGE 7", Qt::CaseSensitive, -1},
        {"Page 7", Qt::CaseSensitive, 6},
        {"nowhere", Qt::CaseInsensitive, -1},
        {"", Qt::CaseInsensitive, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageView::findString(&document, QString::fromUtf8(c.text), {}, c.sensitivity).page, c.page)
            << c.text;
    EXPECT_FALSE(PageView::findString(nullptr, QStringLiteral("Page"), {}).isValid());
}

TEST_F(PageViewTest, AHitIsHighlightedAndBroughtIntoView)
{
    open(6);
    view.setScaleFactor(3.0);
    PageSelection hit = PageView::findString(&document, QStringLiteral("page 4"), {});
    ASSERT_TRUE(hit.isValid());
    hit.color = QColor::fromRgbF(1.0, 0.5, 0.2, 1.0);
    int changed = 0;
    QObject::connect(&view, &PageView::selectionChanged, [&changed] { ++changed; });
    view.setCurrentSelection(hit);
    view.goToSelection(hit);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(view.currentPage(), 3);
    EXPECT_EQ(view.selectionText(), QStringLiteral("Page 4"));
    EXPECT_EQ(view.currentSelection().color, hit.color);
    // The hit lies within the part of the page on screen.
    const QRectF box = hit.bounds.first().boundingRect();
    const double top = box.top() * 3.0 - scrollY();
    EXPECT_GE(top, 0);
    EXPECT_LE(top + box.height() * 3.0, 430);
    // The highlight is painted over the page.
    const QImage plain = view.grab().toImage();
    view.clearSelection();
    EXPECT_TRUE(view.selectionText().isEmpty());
    EXPECT_NE(view.grab().toImage(), plain);
}

TEST_F(PageViewTest, DraggingOverThePageSelectsItsText)
{
    open(3);
    view.setScaleFactor(1.0);
    view.goToPage(2);
    // "Page 3" lies between x 74 and 151, y 126 and 149; the page is centred in the view.
    const int left = (600 - 595) / 2;
    QWidget* surface = view.viewport();
    mouse(surface, QEvent::MouseButtonPress, QPoint(left + 76, 137));
    mouse(surface, QEvent::MouseMove, QPoint(left + 150, 137));
    mouse(surface, QEvent::MouseButtonRelease, QPoint(left + 150, 137));
    EXPECT_EQ(view.selectionText().trimmed(), QStringLiteral("Page 3"));
    EXPECT_EQ(view.currentSelection().page, 2);
    // The next find starts after the user's selection.
    EXPECT_FALSE(PageView::findString(&document, QStringLiteral("page"), view.currentSelection()).isValid());
    // A click without a drag clears it.
    mouse(surface, QEvent::MouseButtonPress, QPoint(left + 300, 400));
    mouse(surface, QEvent::MouseButtonRelease, QPoint(left + 300, 400));
    EXPECT_FALSE(view.currentSelection().isValid());
}

TEST_F(PageViewTest, SteppingShowsPagesRenderedAheadFromTheCache)
{
    open(8);
    view.setAutoScales(true);
    view.goToPage(3);
    view.repaint();
    QApplication::processEvents();  // renders the neighbours while idle
    const int rendered = view.renderCount();
    view.goToNextPage();
    view.repaint();
    EXPECT_EQ(view.renderCount(), rendered);
    view.goToPreviousPage();
    view.repaint();
    EXPECT_EQ(view.renderCount(), rendered);
    // A new scale renders afresh.
    view.setScaleFactor(2.0);
    view.repaint();
    EXPECT_GT(view.renderCount(), rendered);
}

// Steps that follow each other at once leave one render ahead to do, for
// the page they end on.
TEST_F(PageViewTest, StepsWithoutAPauseRenderAheadForThePageTheyEndOn)
{
    open(8);
    view.setAutoScales(true);
    QApplication::processEvents();
    for (int step = 0; step < 4; ++step) {
        view.goToNextPage();
        view.repaint();
    }
    ASSERT_EQ(view.currentPage(), 4);
    const int rendered = view.renderCount();
    QApplication::processEvents();
    EXPECT_EQ(view.renderCount(), rendered + 1);  // the next page; the one before is cached
    view.goToNextPage();
    view.repaint();
    EXPECT_EQ(view.renderCount(), rendered + 1);
}

// Pages are rendered ahead only once the page shown has been drawn: a view
// not on screen (a tab still being opened) renders nothing ahead, and once it
// shows, the pages on either side are made ready while it is idle.
TEST_F(PageViewTest, PagesAheadWaitForThePageShownToBeDrawn)
{
    open(8);
    view.setAutoScales(true);
    view.hide();
    QApplication::processEvents();
    const int rendered = view.renderCount();
    view.goToPage(4);
    QApplication::processEvents();
    EXPECT_EQ(view.renderCount(), rendered);
    view.show();
    view.repaint();
    // Page 4, then pages 5 and 3 while idle.
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.renderCount() >= rendered + 3; }));
    const int shown = view.renderCount();
    view.goToNextPage();
    view.repaint();
    view.goToPage(3);
    view.repaint();
    EXPECT_EQ(view.renderCount(), shown);
}

TEST_F(PageViewTest, WithoutADocumentEveryCommandDoesNothing)
{
    view.resize(600, 430);
    view.show();
    view.goToPage(0);
    view.goToNextPage();
    view.scrollPageDown();
    view.goBack();
    view.fitWidth();
    view.setCurrentSelection(PageSelection{0, 0, 4, QStringLiteral("Page"), {}, {}});
    view.repaint();
    EXPECT_EQ(view.currentPage(), -1);
    EXPECT_EQ(view.pageCount(), 0);
    EXPECT_TRUE(view.rowSizeForPage(0).isEmpty());
    // A document that goes away leaves the view empty.
    auto gone = std::make_unique<QPdfDocument>();
    const QString path = dir.filePath(QStringLiteral("gone.pdf"));
    ASSERT_TRUE(PdfFixture::write(path, 2));
    gone->load(path);
    view.setDocument(gone.get());
    EXPECT_EQ(view.currentPage(), 0);
    gone.reset();
    view.repaint();
    EXPECT_EQ(view.document(), nullptr);
    EXPECT_EQ(view.currentPage(), -1);
}

// The page is drawn on white, its text over it, and the view's margins
// around it in the palette's mid colour; no part is left unpainted.
TEST_F(PageViewTest, ThePageIsDrawnOnWhiteBetweenMargins)
{
    open(2);
    view.setAutoScales(true);
    QApplication::processEvents();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QSize page = view.rowSizeForPage(0).toSize();
    const int left = (600 - page.width()) / 2;
    const QRgb mid = view.palette().color(QPalette::Mid).rgb();
    EXPECT_EQ(shown.pixel(left / 2, 200), mid);
    EXPECT_EQ(shown.pixel(600 - left / 2, 200), mid);
    EXPECT_EQ(shown.pixel(left + 2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(left + page.width() - 3, 427), qRgb(255, 255, 255));
    // "Page 1" stands near the top left of the page.
    int dark = 0;
    for (int y = 0; y < page.height() / 4; ++y)
        for (int x = left; x < left + page.width() / 2; ++x)
            dark += qGray(shown.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

// A page taller than the view is prepared band by band as it is scrolled
// into sight: wherever the view is scrolled to, and back, it shows the pixels
// of the page rendered whole and painted over white.
TEST_F(PageViewTest, EveryPartScrolledToShowsThePageAsPaintedWhole)
{
    open(2);
    view.fitWidth();
    QApplication::processEvents();
    const QSizeF points = view.rowSizeForPage(0);
    const QImage rendered = document.render(0, QSize(qRound(points.width()), qRound(points.height())));
    QImage whole(rendered.size(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter(&whole).drawImage(0, 0, rendered);
    const QSize viewport = view.viewport()->size();
    ASSERT_GT(maxScrollY(), 0);
    for (int y : {0, maxScrollY() / 2, maxScrollY(), maxScrollY() / 3, 0}) {
        view.verticalScrollBar()->setValue(y);
        const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int width = qMin(viewport.width(), whole.width());
        EXPECT_EQ(shown.copy(0, 0, width, viewport.height()), whole.copy(0, y, width, viewport.height()))
            << "scrolled to " << y;
    }
}

namespace {

// Four pages whose ink lies in different rows: text at the top, text and a
// block low down, nothing, text at the top again.
bool writeInkedPages(const QString& path)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QSizeF(595, 842), QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 24));
    painter.drawText(QPointF(60, 80), QStringLiteral("First page"));
    writer.newPage();
    painter.drawText(QPointF(60, 600), QStringLiteral("Second page"));
    painter.fillRect(QRectF(100, 650, 300, 80), QColor(40, 90, 160));
    writer.newPage();
    writer.newPage();
    painter.drawText(QPointF(300, 120), QStringLiteral("Fourth page"));
    return painter.end();
}

} // namespace

// After each step the screen holds the page the view stands on, pixel for
// pixel what QtPdf renders of it over white, between the margins: nothing of
// the page before it (its ink, a highlight over it) is left over.
TEST_F(PageViewTest, AfterEachStepTheScreenShowsThePageAsRenderedBare)
{
    const QString path = dir.filePath(QStringLiteral("inked.pdf"));
    ASSERT_TRUE(writeInkedPages(path));
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    QPdfDocument bare;
    ASSERT_EQ(bare.load(path), QPdfDocument::Error::None);
    view.resize(600, 430);
    view.show();
    view.setDocument(&document);
    view.setAutoScales(true);
    QApplication::processEvents();
    // A highlight over a blank part of the first page.
    view.setCurrentSelection(
        PageSelection{0, 0, 5, QStringLiteral("First"), {QPolygonF(QRectF(100, 300, 300, 100))}, QColor(Qt::yellow)});
    QApplication::processEvents();
    const auto expectShown = [&](int page) {
        const QSize pixels = view.rowSizeForPage(page).toSize();
        QImage expected(view.viewport()->size(), QImage::Format_RGB32);
        expected.fill(view.palette().color(QPalette::Mid));
        const QPoint origin((expected.width() - pixels.width()) / 2, (expected.height() - pixels.height()) / 2);
        QPainter painter(&expected);
        painter.fillRect(QRect(origin, pixels), Qt::white);
        painter.drawImage(origin, bare.render(page, pixels));
        painter.end();
        const QImage screen = view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(view.currentPage(), page);
        EXPECT_EQ(screen.copy(view.viewport()->geometry()), expected) << "page " << page;
    };
    for (int page : {1, 2, 3}) {
        view.goToNextPage();
        QApplication::processEvents();
        expectShown(page);
    }
    for (int page : {2, 1}) {
        view.goToPreviousPage();
        QApplication::processEvents();
        expectShown(page);
    }
}

// A step repaints only what changed (the page over the last one, its inked
// rows); what the screen then shows is what a full repaint of the view
// draws, at every size of the program's windows and in both fits.
TEST_F(PageViewTest, AfterEachStepTheScreenEqualsAFullRepaint)
{
    const QString path = dir.filePath(QStringLiteral("inked.pdf"));
    ASSERT_TRUE(writeInkedPages(path));
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    view.show();
    for (const QSize size : {QSize(600, 430), QSize(800, 711), QSize(1200, 900)}) {
        for (const bool wholePage : {true, false}) {
            view.resize(size);
            view.setDocument(&document);
            if (wholePage)
                view.setAutoScales(true);
            else
                view.fitWidth();
            QApplication::processEvents();
            const auto expectFullRepaint = [&](int page) {
                const QImage screen =
                    view.screen()->grabWindow(view.winId()).toImage().convertToFormat(QImage::Format_RGB32);
                const QImage repainted = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
                EXPECT_EQ(view.currentPage(), page);
                EXPECT_EQ(screen.copy(view.viewport()->geometry()), repainted)
                    << size.width() << " x " << size.height() << (wholePage ? ", whole page" : ", page width")
                    << ", page " << page;
            };
            for (int page : {1, 2, 3}) {
                view.goToNextPage();
                QApplication::processEvents();
                expectFullRepaint(page);
            }
            for (int page : {2, 1, 0}) {
                view.goToPreviousPage();
                QApplication::processEvents();
                expectFullRepaint(page);
            }
        }
    }
}
