/*
 * Directs paging, scrolling and fitting to one of two widgets, picked by m_showsCanvas. The view
 * draws from the QPdfDocument held in m_document, while the canvas reads the file itself through
 * m_pdfPath, so openPdf() comes before the page commands. Current page and scale are not stored
 * here but asked of the view. hasPages() is the common gate: it is false for a destroyed view as
 * well as for an empty document, so code behind it uses m_view directly.
 */
#include "pageview/PagePane.h"

#include "modules/FileKinds.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/core/QtPdfCalls.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace {

// One zoom step: two steps double the scale.
constexpr double kZoomStep = 1.4142135623730951;

// The colour of a find hit, made anew for every find.
QColor findHighlight()
{
    return QColor::fromRgbF(1.0f, 0.5f, 0.2f, 1.0f);
}

} // namespace

PagePane::PagePane(PageView* view, NewSmartCanvas* canvas, QWidget* parkCorner, QObject* parent)
    : QObject(parent)
    , m_view(view)
    , m_canvas(canvas)
    , m_parkCorner(parkCorner)
{
    connect(view, &PageView::currentPageChanged, this, &PagePane::pageChanged);
    connect(view, &PageView::scaleChanged, this, &PagePane::scaleChanged);
}

PagePane::~PagePane()
{
    // The view may outlive the pane for a moment (deleted later): it must not
    // keep a document that goes with the pane.
    if (m_view && m_view->document() == m_document.get())
        m_view->setDocument(nullptr);
}

PageView* PagePane::view() const
{
    return m_view;
}

NewSmartCanvas* PagePane::canvas() const
{
    return m_canvas;
}

bool PagePane::openPdf(const QString& pdfPath)
{
    // Kept even when loading fails, since showPage() hands this path to the canvas.
    m_pdfPath = pdfPath;
    auto document = QtPdfCalls::newDocument();
    // Only a regular file is loaded: a named pipe in the PDF's place would hold
    // the window until someone writes into it.
    const bool opened = pdfPath.isEmpty()
        || (FileKinds::isRegularFile(pdfPath) && QtPdfCalls::functions().load(*document, pdfPath));
    // The view changes over while m_document still owns the previous document; the assignment
    // after it may then release that one without the view pointing at it.
    m_view->setDocument(document.get());
    m_document = document;
    return opened;
}

bool PagePane::hasPages() const
{
    return m_view && m_view->pageCount() > 0;
}

int PagePane::pageCount() const
{
    return m_view ? m_view->pageCount() : 0;
}

int PagePane::currentPage() const
{
    return m_view ? m_view->currentPage() : -1;
}

QString PagePane::pageCounterText() const
{
    if (m_showsCanvas || !hasPages() || currentPage() < 0)
        return {};
    // Index 4 of a 12-page document reads "5 / 12".
    return QString::number(currentPage() + 1) + QStringLiteral(" / ") + QString::number(pageCount());
}

void PagePane::showPage(qint64 page)
{
    if (page < 0)
        return;
    if (!m_showsCanvas) {
        showPageInView(page);
        return;
    }
    m_canvas->SetDisplayMode(int(m_fit), 1.0);
    // The canvas counts from 1, so index 4 asks for page 5.
    m_canvas->GetPageFromFi(m_pdfPath, int(page + 1));
    m_canvas->update();
}

void PagePane::showPageInView(qint64 page)
{
    if (page < 0 || !hasPages())
        return;
    // The minimum is taken in 64 bits before narrowing, so a huge index becomes the last page
    // instead of wrapping.
    m_view->goToPage(int(std::min<qint64>(page, pageCount() - 1)));
}

void PagePane::step(int by)
{
    if (m_showsCanvas) {
        // Only the direction of `by` reaches the canvas, not its size.
        m_canvas->PageManipulation(by > 0 ? 1 : -1);
        return;
    }
    // std::clamp needs an upper bound of at least 0, which takes one page or more.
    if (!hasPages())
        return;
    const int current = std::max(currentPage(), 0);
    // With 10 pages, index 8 and `by` 5, 13 is held to 9.
    m_view->goToPage(std::clamp(current + by, 0, pageCount() - 1));
}

void PagePane::scrollScreen(bool down)
{
    if (m_showsCanvas) {
        m_canvas->Scroll_Vertical(down ? 1 : 0);
        return;
    }
    if (!hasPages())
        return;
    const int page = std::max(currentPage(), 0);
    if (down)
        m_view->goToDestination(page, QPointF(0, 0));
    else
        m_view->goToPage(page);
}

void PagePane::goBack()
{
    // At the start of its history the view stays where it is.
    if (hasPages())
        m_view->goBack();
}

void PagePane::goForward()
{
    if (hasPages())
        m_view->goForward();
}

void PagePane::setFit(Fit fit)
{
    m_fit = fit;
    applyFit();
}

void PagePane::applyFit()
{
    if (m_showsCanvas) {
        m_canvas->SetDisplayMode(int(m_fit), 1.0);
        m_canvas->update();
        return;
    }
    // A document that could not be opened has nothing to fit.
    if (!hasPages())
        return;
    if (m_fit == Fit::Page) {
        m_view->setAutoScales(true);
        return;
    }
    // Automatic scaling goes off and the scale to 1.0 before measuring, so the quotient is the
    // scale itself: a view 900 wide over a row of 612.4, cut to 612, gives about 1.47. A width of
    // 0 leaves 1.0 and avoids the division.
    m_view->setAutoScales(false);
    m_view->setScaleFactor(1.0);
    const double rowWidth = std::trunc(m_view->rowSizeForPage(m_view->currentPage()).width());
    if (rowWidth > 0)
        m_view->setScaleFactor(m_view->width() / rowWidth);
}

double PagePane::scale() const
{
    return m_view ? m_view->scaleFactor() : 1.0;
}

void PagePane::zoomIn()
{
    // m_fit stays as it was, so the next applyFit() replaces the zoomed scale.
    if (hasPages())
        m_view->setScaleFactor(m_view->scaleFactor() * kZoomStep);
}

void PagePane::zoomOut()
{
    if (hasPages())
        m_view->setScaleFactor(m_view->scaleFactor() / kZoomStep);
}

QWidget* PagePane::shownWidget() const
{
    return m_showsCanvas ? static_cast<QWidget*>(m_canvas) : static_cast<QWidget*>(m_view);
}

void PagePane::park(QWidget* control)
{
    // mapFrom() requires m_parkCorner to be the control's parent or an ancestor of it.
    const QPoint corner = m_parkCorner ? control->parentWidget()->mapFrom(m_parkCorner, QPoint(0, 0)) : QPoint();
    EdgeLocks::setGeometry(control, QRect(corner, QSize(5, 5)));
    control->hide();
}

// Swaps places and visibility only; page and fit are not carried over to the widget that appears.
void PagePane::switchView()
{
    if (!m_canvas)
        return;
    if (!m_showsCanvas) {
        // Read before park(), which overwrites the geometry.
        const QRect place = m_view->geometry();
        park(m_view);
        EdgeLocks::setGeometry(m_canvas, place);
        m_canvas->show();
        m_canvas->setEnabled(true);
    } else {
        const QRect place = m_canvas->geometry();
        park(m_canvas);
        m_canvas->setEnabled(false);
        EdgeLocks::setGeometry(m_view, place);
        m_view->show();
        m_view->setEnabled(true);
    }
    m_showsCanvas = !m_showsCanvas;
}

bool PagePane::findNext(const QString& text)
{
    if (!hasPages())
        return false;
    // The text goes to the find exactly as typed.
    PageSelection hit = PageView::findString(m_view->document(), text, m_view->currentSelection(),
                                             Qt::CaseInsensitive);
    if (hit.isValid()) {
        hit.color = findHighlight();
        // The hit becomes the selection from which the next call searches on.
        m_view->setCurrentSelection(hit);
        m_view->goToSelection(hit);
        return true;
    }
    m_view->clearSelection();
    m_view->goToFirstPage();
    return false;
}
