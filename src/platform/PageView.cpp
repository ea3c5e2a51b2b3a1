/*
 * Shows one page of a PDF at a time in a scroll area, at a set scale or one fitted to the
 * viewport, with history, text search and selection by mouse. Moves to a page or place go through
 * showAt(), which settles page, scale, scroll ranges and scroll position in that order. Painting
 * takes the visible rows from the render cache, and the first paint after a move has the
 * neighbouring pages rendered ahead. Locations in the history count y up from the page's bottom
 * edge, while mouse points and selection bounds count it down from the top. m_painted records what
 * the last paint left on screen, so that the next one can skip rows that are white already.
 */
#include "platform/PageView.h"

#include "platform/PageOnWhite.h"
#include "platform/PageRenderCache.h"
#include "platform/core/QtPdfCalls.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QtMath>
#include <QRegion>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Limits for the scale, whether set or fitted. The lower one keeps m_scale above zero, which the
// divisions in toPagePoint() and currentLocation() rely on.
constexpr double kMinScale = 0.01;
constexpr double kMaxScale = 64.0;

} // namespace

PageView::PageView(QWidget* parent)
    : QAbstractScrollArea(parent)
    , m_cache(std::make_unique<PageRenderCache>())
{
    // No scroll bars take room from the page: the view is exactly as large as
    // its widget, so fitting a page's width to the widget fills it. Scrolling
    // works by wheel, keys and the page commands.
    setFrameShape(QFrame::NoFrame);
    // Though hidden, the bars still hold the scroll position: pageOrigin() and currentLocation()
    // read it from them.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The paint covers every pixel of the viewport: the background Qt would
    // fill first is never seen.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

// Defined here, where PageRenderCache is a complete type, because destroying m_cache deletes one.
PageView::~PageView() = default;

// --- Document ---------------------------------------------------------------

void PageView::setDocument(QPdfDocument* document)
{
    // Otherwise the old document's signals would go on changing the view, and setting the same
    // document twice would connect its handlers twice.
    if (m_document)
        disconnect(QtPdfCalls::functions().object(m_document), nullptr, this, nullptr);
    m_document = document;
    clearCaches();
    m_selection = {};
    if (m_navigator)
        QtPdfCalls::functions().clear(*m_navigator);
    const int oldPage = m_page;
    // A document that is still loading counts as having no pages, so m_page is -1 here until the
    // status handler below finds it ready.
    m_page = pageCount() > 0 ? 0 : -1;
    if (m_document) {
        const QtPdfCalls::Functions& pdf = QtPdfCalls::functions();
        // The history is made with the first document, so that a view that
        // never shows one never loads QtPdf.
        if (!m_navigator)
            m_navigator = pdf.newNavigator(this);
        // A document that goes away or reloads leaves the view empty or at its start.
        connect(pdf.object(m_document), &QObject::destroyed, this, [this] {
            // Cleared so that pageCount() gives 0 and no later call reaches the document, which is
            // already being destroyed.
            m_document = nullptr;
            m_page = -1;
            clearCaches();
            m_selection = {};
            viewport()->update();
        });
        pdf.onStatusChanged(m_document, this, [this] {
            clearCaches();
            // Keeps the reader's page across a reload where it still exists: page 9 of a document
            // that now has 5 pages becomes 4, and -1 from the loading time becomes 0.
            m_page = pageCount() > 0 ? std::clamp(m_page, 0, pageCount() - 1) : -1;
            updateAutoScale();
            updateScrollBars();
            viewport()->update();
        });
    }
    updateAutoScale();
    updateScrollBars();
    if (m_page >= 0) {
        // The top of a page is its height, as y counts up from the bottom edge: y = 800 on a page
        // 800 points high.
        const QPointF top(0, pagePoints(m_page).height());
        showAt(m_page, top, false);
        QtPdfCalls::functions().update(*m_navigator, m_page, top, m_scale);
    }
    viewport()->update();
    // showAt() saw no change, because m_page was set before the call, so the signal is raised here
    // by comparing with the page from before.
    if (m_page != oldPage)
        emit currentPageChanged(m_page);
    emit selectionChanged();
}

QPdfDocument* PageView::document() const
{
    return m_document;
}

int PageView::pageCount() const
{
    if (!m_document)
        return 0;
    const QtPdfCalls::Functions& pdf = QtPdfCalls::functions();
    // Not ready means no pages, so a check against pageCount() also keeps callers away from pages
    // that cannot be read yet.
    return pdf.isReady(*m_document) ? pdf.pageCount(*m_document) : 0;
}

// --- Where the view stands ----------------------------------------------------

int PageView::currentPage() const
{
    // m_page can keep its number while the document is not ready; this gives -1 then, which is why
    // callers test currentPage() before they use m_page.
    return pageCount() > 0 ? m_page : -1;
}

QSizeF PageView::pagePoints(int page) const
{
    if (page < 0 || page >= pageCount())
        return {};
    // The sizes of two pages are remembered, because painting, scrolling and locations ask for
    // them over and over. On a miss the entry stored longer ago is overwritten, as
    // m_nextKnownPoints flips between 0 and 1. clearCaches() has to empty them when the document
    // changes, or its pages would get the old sizes.
    for (const KnownPoints& known : m_knownPoints) {
        if (known.page == page)
            return known.size;
    }
    const QSizeF size = QtPdfCalls::functions().pagePointSize(*m_document, page);
    m_knownPoints[m_nextKnownPoints] = {page, size};
    m_nextKnownPoints = 1 - m_nextKnownPoints;
    return size;
}

QSizeF PageView::rowSizeForPage(int page) const
{
    return pagePoints(page) * m_scale;
}

QSize PageView::pageImageSize() const
{
    // Size in widget pixels, at least 1 by 1. The image itself is rendered at pagePixels(), which
    // also takes in the device pixel ratio.
    const QSizeF size = rowSizeForPage(m_page);
    return QSize(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())));
}

QPoint PageView::pageOrigin() const
{
    const QSize image = pageImageSize();
    const QSize view = viewport()->size();
    // A page smaller than the viewport is centred, a larger one is shifted by the scroll value.
    // For example, a page 600 wide in a view of 1000 starts at x = 200, and one 1400 wide scrolled
    // by 150 starts at -150.
    const int x = image.width() < view.width() ? (view.width() - image.width()) / 2
                                               : -horizontalScrollBar()->value();
    const int y = image.height() < view.height() ? (view.height() - image.height()) / 2
                                                 : -verticalScrollBar()->value();
    return QPoint(x, y);
}

QPointF PageView::toPagePoint(const QPoint& viewportPoint) const
{
    // Page points with the origin at the page's top-left, as QPdfDocument uses.
    return QPointF(viewportPoint - pageOrigin()) / m_scale;
}

QPointF PageView::currentLocation() const
{
    if (currentPage() < 0)
        return {};
    const QSizeF points = pagePoints(m_page);
    // The inverse of what showAt() sets. On a page 800 points high at scale 2 with the bar at 300,
    // y is 800 - 150 = 650, and showAt() turns that back into (800 - 650) * 2 = 300.
    return QPointF(horizontalScrollBar()->value() / m_scale,
                   points.height() - verticalScrollBar()->value() / m_scale);
}

// --- Moves ------------------------------------------------------------------

void PageView::remember()
{
    // Brings the current history entry up to date with any scrolling done since it was made, so
    // that coming back lands where the reader left. It has to run before m_page, the scale or the
    // bars change.
    if (currentPage() >= 0)
        QtPdfCalls::functions().update(*m_navigator, m_page, currentLocation(), m_scale);
}

// The order of steps matters: the page decides the fitted scale, the scale decides the scroll
// ranges, and a scroll bar clamps its value to its range, so a position set earlier would be cut
// to the range of the previous page. `record` is false for moves that must not add a history step,
// such as going back or keeping the place after a change of scale.
void PageView::showAt(int page, const QPointF& topLeftPoint, bool record)
{
    if (page < 0 || page >= pageCount())
        return;
    if (record)
        remember();
    const bool changed = page != m_page;
    m_page = page;
    updateAutoScale();
    updateScrollBars();
    const double pageHeight = pagePoints(page).height();
    horizontalScrollBar()->setValue(qRound(topLeftPoint.x() * m_scale));
    verticalScrollBar()->setValue(qRound((pageHeight - topLeftPoint.y()) * m_scale));
    if (record)
        QtPdfCalls::functions().jump(*m_navigator, page, topLeftPoint, m_scale);
    updateShownPage();
    if (changed)
        emit currentPageChanged(page);
    // Rendered ahead once the page shown is drawn: before, the pages ahead
    // would keep the reader waiting for the one asked for.
    m_renderAheadAfterPaint = true;
}

void PageView::updateShownPage()
{
    // A page that takes the place of the one painted last leaves the margins
    // as they are: a step through a book then repaints the page alone, not a
    // window's width of margins each time.
    const QRect page(pageOrigin(), pageImageSize());
    if (page == m_painted.page) {
        // Only a hint to paintEvent(), which still checks the region it is given, since Qt may
        // merge other updates into the same paint.
        m_repaintPageAlone = true;
        viewport()->update(page & viewport()->rect());
    } else {
        viewport()->update();
    }
}

void PageView::goToPage(int page)
{
    // For an index outside the pages pagePoints() gives an empty size and showAt() drops the move,
    // so goToLastPage() without a document, which asks for page -1, does nothing.
    goToDestination(page, QPointF(0, pagePoints(page).height()));
}

void PageView::goToDestination(int page, const QPointF& point)
{
    showAt(page, point, true);
}

void PageView::goToFirstPage()
{
    goToPage(0);
}

void PageView::goToLastPage()
{
    goToPage(pageCount() - 1);
}

void PageView::goToNextPage()
{
    if (currentPage() >= 0 && m_page + 1 < pageCount())
        goToPage(m_page + 1);
}

void PageView::goToPreviousPage()
{
    if (currentPage() > 0)
        goToPage(m_page - 1);
}

void PageView::scrollPageUp()
{
    if (currentPage() < 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() > bar->minimum()) {
        // Moves by the view's height less one single step, so that a strip stays in sight: 580
        // pixels in a view 600 high. The bar stops at its minimum by itself.
        bar->setValue(bar->value() - qMax(1, viewport()->height() - bar->singleStep()));
    } else if (m_page > 0) {
        // y = 0 is the bottom edge, so the previous page is entered at its end and reading upwards
        // goes on without a gap.
        goToDestination(m_page - 1, QPointF(0, 0));
        bar->setValue(bar->maximum());
    }
}

void PageView::scrollPageDown()
{
    if (currentPage() < 0)
        return;
    QScrollBar* bar = verticalScrollBar();
    // A page that fits the view has the range 0 to 0, so the first test fails and each call turns
    // the page.
    if (bar->value() < bar->maximum())
        bar->setValue(bar->value() + qMax(1, viewport()->height() - bar->singleStep()));
    else if (m_page + 1 < pageCount())
        goToPage(m_page + 1);
}

// --- History ------------------------------------------------------------------

bool PageView::canGoBack() const
{
    // A current page means that a document was set, and m_navigator is made at that moment, so it
    // may be dereferenced after the first test.
    return currentPage() >= 0 && QtPdfCalls::functions().backAvailable(*m_navigator);
}

bool PageView::canGoForward() const
{
    return currentPage() >= 0 && QtPdfCalls::functions().forwardAvailable(*m_navigator);
}

void PageView::goBack()
{
    if (!canGoBack())
        return;
    // Saves the place being left, so that goForward() can return to it, and must come before the
    // navigator moves.
    remember();
    const QtPdfCalls::Functions& pdf = QtPdfCalls::functions();
    pdf.back(*m_navigator);
    // Not recorded, since the navigator already stands on this entry. The scale kept with the
    // entry is not read: locations are in page points and so hold at whatever scale the view has
    // now.
    showAt(pdf.currentPage(*m_navigator), pdf.currentLocation(*m_navigator), false);
}

void PageView::goForward()
{
    if (!canGoForward())
        return;
    remember();
    const QtPdfCalls::Functions& pdf = QtPdfCalls::functions();
    pdf.forward(*m_navigator);
    // As in goBack(), the navigator has moved already, and recording the move would add a step.
    showAt(pdf.currentPage(*m_navigator), pdf.currentLocation(*m_navigator), false);
}

// --- Scale ----------------------------------------------------------------------

void PageView::setAutoScales(bool on)
{
    m_autoScales = on;
    if (on) {
        // Taken before the scale changes, because currentLocation() divides the scroll values by
        // m_scale.
        const QPointF location = currentLocation();
        updateAutoScale();
        updateScrollBars();
        if (currentPage() >= 0)
            showAt(m_page, location, false);
    }
}

bool PageView::autoScales() const
{
    return m_autoScales;
}

void PageView::setScaleFactor(double scale)
{
    m_autoScales = false;
    if (!std::isfinite(scale) || scale <= 0)
        return;
    scale = std::clamp(scale, kMinScale, kMaxScale);
    // Read while m_scale still matches the scroll bars; after the assignment below the same values
    // would mean another place on the page.
    const QPointF location = currentLocation();
    const bool changed = scale != m_scale;
    m_scale = scale;
    updateScrollBars();
    // Auto scaling is off by now, so the updateAutoScale() inside showAt() leaves the new scale
    // alone.
    if (currentPage() >= 0)
        showAt(m_page, location, false);
    viewport()->update();
    if (changed)
        emit scaleChanged(m_scale);
}

double PageView::scaleFactor() const
{
    return m_scale;
}

void PageView::fitWidth()
{
    // Without a current page the size is empty and nothing changes. A page 600 points wide in a
    // viewport of 900 gets scale 1.5, and setScaleFactor() ends auto scaling.
    const QSizeF points = pagePoints(currentPage());
    if (points.isEmpty())
        return;
    setScaleFactor(viewport()->width() / points.width());
}

void PageView::updateAutoScale()
{
    if (!m_autoScales)
        return;
    const QSizeF points = pagePoints(m_page);
    const QSize view = viewport()->size();
    if (points.isEmpty() || view.isEmpty())
        return;
    // The smaller ratio makes the whole page fit: 600 by 800 points in a view of 900 by 600 gives
    // min(1.5, 0.75) = 0.75. The scroll ranges are not touched here, so callers follow with
    // updateScrollBars().
    const double scale = std::clamp(std::min(view.width() / points.width(), view.height() / points.height()),
                                    kMinScale, kMaxScale);
    if (scale != m_scale) {
        m_scale = scale;
        emit scaleChanged(m_scale);
    }
}

void PageView::updateScrollBars()
{
    // Without a page the size is invalid and both ranges become 0 to 0. Otherwise a range is what
    // sticks out of the view: an image 1400 wide in a view of 1000 scrolls from 0 to 400.
    const QSize image = currentPage() >= 0 ? pageImageSize() : QSize();
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, qMax(0, image.width() - view.width()));
    verticalScrollBar()->setRange(0, qMax(0, image.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
    verticalScrollBar()->setSingleStep(20);
    horizontalScrollBar()->setSingleStep(20);
}

void PageView::setAntiAlias(bool on)
{
    if (on == m_antiAlias)
        return;
    // The cache need not be cleared: its entries are looked up by this flag too, so pages rendered
    // the other way are simply not matched.
    m_antiAlias = on;
    viewport()->update();
}

bool PageView::antiAlias() const
{
    return m_antiAlias;
}

// --- Selection and find -----------------------------------------------------------

PageSelection PageView::currentSelection() const
{
    return m_selection;
}

void PageView::setCurrentSelection(const PageSelection& selection)
{
    // An invalid selection is replaced by an empty one, so no stray text or bounds stay behind.
    // selectionChanged is raised on each call, even when nothing differs.
    m_selection = selection.isValid() ? selection : PageSelection();
    viewport()->update();
    emit selectionChanged();
}

void PageView::clearSelection()
{
    setCurrentSelection({});
}

QString PageView::selectionText() const
{
    return m_selection.isValid() ? m_selection.text : QString();
}

void PageView::goToSelection(const PageSelection& selection)
{
    if (!selection.isValid() || selection.page >= pageCount())
        return;
    // The bounds of a selection count y from the page's top, so the box is turned round below to
    // make a location.
    QRectF box;
    for (const QPolygonF& polygon : selection.bounds)
        box = box.united(polygon.boundingRect());
    const QSizeF points = pagePoints(selection.page);
    // Bring the selection's top into view with a little room above it; the
    // scroll range keeps the page in bounds.
    const double room = viewport()->height() / 4.0 / m_scale;
    // Scrolls sideways only when the box would end beyond the viewport's width with the page at
    // its left edge. For the height, a view of 600 at scale 1.5 leaves 100 points of room, so a
    // box at 300 on a page of 800 gives y = 800 - 200 = 600.
    const double left = qMax(0.0, box.right() * m_scale > viewport()->width() ? box.left() : 0.0);
    goToDestination(selection.page, QPointF(left, points.height() - qMax(0.0, box.top() - room)));
}

PageSelection PageView::findString(QPdfDocument* document, const QString& text, const PageSelection& after,
                                   Qt::CaseSensitivity sensitivity)
{
    if (!document || text.isEmpty())
        return {};
    const QtPdfCalls::Functions& pdf = QtPdfCalls::functions();
    if (!pdf.isReady(*document))
        return {};
    const int pages = pdf.pageCount(*document);
    int page = after.isValid() ? after.page : 0;
    // Goes on behind the previous hit: one at 10 with length 4 continues at 14, so overlapping
    // hits are passed over.
    int from = after.isValid() ? after.start + after.length : 0;
    // The offset holds for the first page only; later pages are searched from 0. The search ends
    // at the last page without starting over.
    for (; page < pages; ++page, from = 0) {
        const QString pageText = pdf.pageText(*document, page);
        const int found = pageText.indexOf(text, from, sensitivity);
        if (found < 0)
            continue;
        PageSelection selection;
        selection.page = page;
        selection.start = found;
        selection.length = int(text.size());
        QtPdfCalls::TextRun hit;
        // This call also fills in the bounds. Should it fail, the text is cut from the page text
        // already searched.
        selection.text = pdf.textAt(*document, page, found, int(text.size()), hit, selection.bounds)
            ? hit.text
            : pageText.mid(found, text.size());
        return selection;
    }
    return {};
}

// --- Cache ----------------------------------------------------------------------

void PageView::clearCaches()
{
    m_cache->clear();
    for (KnownPoints& known : m_knownPoints)
        known = {};
}

int PageView::renderCount() const
{
    return m_cache->renderCount();
}

QSize PageView::pagePixels(int page) const
{
    // Device pixels: 600 points at scale 1.5 and ratio 2 make 1800. The size is part of the cache
    // key, so rendering ahead and painting must both take it from here, or pages rendered ahead
    // would never be found.
    const QSizeF size = rowSizeForPage(page) * devicePixelRatioF();
    return QSize(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())));
}

void PageView::renderAhead(int page)
{
    m_cache->prepare(m_document, page, pagePixels(page), m_antiAlias);
}

void PageView::prefetchNeighbours()
{
    // Rendered once the event loop is idle, so that the next step shows a
    // page from the cache. One request waits at a time and serves the page
    // shown by then: steps made without a pause would otherwise pile up
    // requests, each of which every later event post has to walk past.
    if (m_prefetchPending)
        return;
    m_prefetchPending = true;
    // With the view as context object, the request is dropped if the view is deleted first.
    QTimer::singleShot(0, this, [this] {
        m_prefetchPending = false;
        const int page = currentPage();
        if (page < 0)
            return;
        // The cache holds four pages by default, so the page shown and both neighbours fit in it
        // together.
        for (int neighbour : {page + 1, page - 1}) {
            if (neighbour >= 0 && neighbour < pageCount())
                renderAhead(neighbour);
        }
    });
}

// --- Events ---------------------------------------------------------------------

void PageView::paintEvent(QPaintEvent* event)
{
    QPainter painter(viewport());
    // Taken and reset before anything can return, so that the hint serves this paint alone.
    const bool pageAlone = m_repaintPageAlone;
    m_repaintPageAlone = false;
    if (currentPage() < 0) {
        // The fill below covers the old page, so its record must not be used by a later paint.
        m_painted = {};
        painter.fillRect(viewport()->rect(), palette().color(QPalette::Mid));
        return;
    }
    const QPoint origin = pageOrigin();
    const QRect page(origin, pageImageSize());
    // The margins around the page, which the page's white does not cover.
    for (const QRect& margin : event->region().subtracted(page))
        painter.fillRect(margin, palette().color(QPalette::Mid));
    // Rows may be skipped only if the hint is set and the region is exactly the visible part of
    // the page; a larger region asks for a full repaint.
    paintPage(painter, page, pageAlone && event->region() == QRegion(page & viewport()->rect()));
    // Emptying the ink record at the end of this block makes PageOnWhite::draw() fill the whole
    // band white next time, which wipes the highlight off.
    if (m_selection.isValid() && m_selection.page == m_page) {
        painter.save();
        // With this shift and scale the polygons can be drawn in page points, just as the
        // selection holds them.
        painter.translate(origin);
        painter.scale(m_scale, m_scale);
        // Multiplying turns white into the highlight colour and leaves black text black, so the
        // selected words stay readable.
        painter.setCompositionMode(QPainter::CompositionMode_Multiply);
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_selection.color.isValid() ? m_selection.color : palette().color(QPalette::Highlight));
        for (const QPolygonF& polygon : m_selection.bounds)
            painter.drawPolygon(polygon);
        painter.restore();
        // What the highlight covers is no longer plain white or ink.
        m_painted.ink.clear();
    }
    // Set by showAt() only, so a paint caused by scrolling or selecting does not ask for the
    // neighbours again.
    if (m_renderAheadAfterPaint) {
        m_renderAheadAfterPaint = false;
        prefetchNeighbours();
    }
}

void PageView::paintPage(QPainter& painter, const QRect& page, bool overLastPage)
{
    // The page is drawn on white; a page that could not be rendered shows as
    // a blank one. Only the rows in sight are asked for.
    const QRect shown = page & viewport()->rect();
    const double ratio = devicePixelRatioF();
    // Rounded outwards so that partly visible rows are included; the + 1 is there because
    // QRect::bottom() is the last row inside. With the page's top at -101, rows 0 to 599 in sight
    // and ratio 1.5, the band runs from floor(151.5) = 151 to ceil(1051.5) = 1052.
    const int top = qFloor((shown.top() - page.top()) * ratio);
    const int bottom = qCeil((shown.bottom() + 1 - page.top()) * ratio);
    PageOnWhite::Rows rows = shown.isEmpty()
        ? PageOnWhite::Rows()
        : m_cache->rows(m_document, m_page, pagePixels(m_page), m_antiAlias, top, bottom);
    // Drawn over the page painted last in the same place, from the same
    // rows: its rows without ink are white already.
    const Painted now {page, top, bottom, ratio, {}};
    // The ink record fits row by row only while place, band and ratio are all equal; after a
    // scroll of one pixel its entries would stand for other rows.
    const bool sameRows = overLastPage && m_painted.page == now.page && m_painted.top == top
        && m_painted.bottom == bottom && m_painted.ratio == ratio;
    // `now` carries an empty ink record here, so the next paint fills its whole band white instead
    // of trusting rows.
    if (rows.pixels.isNull()) {
        painter.fillRect(page, Qt::white);
        m_painted = now;
        return;
    }
    // Lets PageOnWhite::draw() turn image rows into widget units, as the offset top / ratio below
    // does for the first row.
    rows.pixels.setDevicePixelRatio(ratio);
    PageOnWhite::draw(painter, QPointF(page.left(), page.top() + top / ratio), rows,
                      sameRows ? &m_painted.ink : nullptr);
    // Replaced only after drawing, since draw() reads the old ink record through the pointer it
    // was given.
    m_painted = now;
    m_painted.ink = std::move(rows.inked);
}

void PageView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    m_repaintPageAlone = false;
    // Read before the fitted scale changes, so that the same place on the page stays at the top
    // left after resizing.
    const QPointF location = currentLocation();
    updateAutoScale();
    updateScrollBars();
    if (currentPage() >= 0)
        showAt(m_page, location, false);
}

void PageView::showEvent(QShowEvent* event)
{
    QAbstractScrollArea::showEvent(event);
    // What was painted before may be gone with the window's buffer.
    m_repaintPageAlone = false;
    m_painted = {};
}

void PageView::scrollContentsBy(int, int)
{
    // pageOrigin() reads the bars at paint time, so a repaint is all that scrolling needs.
    viewport()->update();
}

void PageView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || currentPage() < 0)
        return QAbstractScrollArea::mousePressEvent(event);
    // Kept in page points, so the start stays on the same text when the view scrolls or changes
    // scale during the drag.
    m_dragStart = toPagePoint(event->position().toPoint());
    m_dragging = true;
    if (m_selection.isValid())
        clearSelection();
}

void PageView::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging || currentPage() < 0)
        return QAbstractScrollArea::mouseMoveEvent(event);
    PageSelection made;
    QtPdfCalls::TextRun run;
    if (QtPdfCalls::functions().textBetween(*m_document, m_page, m_dragStart,
                                            toPagePoint(event->position().toPoint()), run, made.bounds)) {
        made.page = m_page;
        made.start = run.start;
        made.length = run.end - run.start;
        made.text = run.text;
    }
    // Set directly rather than through setCurrentSelection(), which would raise selectionChanged
    // at every mouse move. When no text lies between the two points the selection becomes empty.
    m_selection = made.isValid() ? made : PageSelection();
    viewport()->update();
}

void PageView::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_dragging)
        return QAbstractScrollArea::mouseReleaseEvent(event);
    m_dragging = false;
    // Raised once at the end of the drag, when the selection is final.
    emit selectionChanged();
}
