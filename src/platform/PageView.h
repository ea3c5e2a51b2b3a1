#pragma once
// The program's PDF page view: one page of a QPdfDocument at a time, drawn from
// QPdfDocument::render and kept in a small cache so that stepping through a book
// stays smooth. Every window that shows PDF pages uses this one widget, so its
// whole interface is here.
//
// Coordinates: a page is named by its 0-based index. A point in a page is in
// the PDF's own units (points), counted from the page's bottom-left corner, y up.
// The view's scale maps one point to one device-independent pixel at 1.0.
//
// Every move (go to a page, a point, a selection, the next page...) is recorded
// in the view's history, which goBack/goForward walk; scrolling by hand is not
// a move, but the place reached is remembered when the next move leaves it.
#include <QAbstractScrollArea>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <memory>
#include <vector>

class QPainter;
class QPdfDocument;
class QPdfPageNavigator;
class PageRenderCache;

// A run of text in one page: the user's selection or a find hit.
struct PageSelection {
    int page = -1;              // 0-based page; -1: no selection
    int start = 0;              // index of the first character in the page's text
    int length = 0;             // number of characters
    QString text;               // the selected text, as the document gives it
    QList<QPolygonF> bounds;    // outlines in page points, origin at the page's top-left
    QColor color;               // highlight colour; invalid: the view's selection colour

    bool isValid() const { return page >= 0 && length > 0; }
};

class PageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);
    ~PageView() override;

    // --- Document -----------------------------------------------------------
    // Shows `document` (not owned; nullptr shows nothing) from the top of its
    // first page; the history and the selection start afresh.
    void setDocument(QPdfDocument* document);
    QPdfDocument* document() const;
    // Number of pages of the document; 0 without one.
    int pageCount() const;

    // --- Where the view stands ----------------------------------------------
    // The page shown; -1 without a document or when it has no pages.
    int currentPage() const;
    // The size a page takes in the view at the current scale, in pixels; an
    // empty size for a page that does not exist.
    QSizeF rowSizeForPage(int page) const;
    // The point of the current page shown at the view's top-left corner.
    QPointF currentLocation() const;

    // --- Moves (each one goes into the history) -------------------------------
    // Shows `page` from its top. Out-of-range pages and a view without a
    // document are ignored.
    void goToPage(int page);
    // Shows `page` so that `point` (page points, y up from the bottom) lies at
    // the view's top-left corner, as far as the page allows.
    void goToDestination(int page, const QPointF& point);
    void goToFirstPage();
    void goToLastPage();
    // The next or previous page from its top; nothing at the last or first page.
    void goToNextPage();
    void goToPreviousPage();
    // One screen up or down within the page; at the page's edge, the previous
    // or next page is shown from its bottom or top.
    void scrollPageUp();
    void scrollPageDown();

    // --- History ------------------------------------------------------------
    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

    // --- Scale --------------------------------------------------------------
    // On: the view fits the whole page into itself, and refits when resized.
    void setAutoScales(bool on);
    bool autoScales() const;
    // The zoom (1.0 = natural size); setting it turns automatic scaling off.
    void setScaleFactor(double scale);
    // The scale in force (the fitted one while scaling automatically).
    double scaleFactor() const;
    // Fixes the scale so that the current page's width fills the view's width.
    void fitWidth();
    // Pages are drawn with or without anti-aliasing (on by default).
    void setAntiAlias(bool on);
    bool antiAlias() const;

    // --- Selection and find -------------------------------------------------
    // The user's selection (made by dragging over the page) or the last one set.
    PageSelection currentSelection() const;
    // Highlights `selection` (in its own colour when it has one); an invalid
    // selection clears it. The view does not move.
    void setCurrentSelection(const PageSelection& selection);
    void clearSelection();
    // The text of the current selection; empty without one.
    QString selectionText() const;
    // Shows the page of `selection` with the selection in view.
    void goToSelection(const PageSelection& selection);
    // The next occurrence of `text` in `document` after `after` (from the
    // beginning when `after` is invalid); an invalid selection when there is
    // none further or `text` is empty.
    static PageSelection findString(QPdfDocument* document, const QString& text,
                                    const PageSelection& after,
                                    Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);

    // --- Cache (exposed for measurements and tests) ---------------------------
    // Number of pages rendered so far (each cache miss renders one).
    int renderCount() const;

signals:
    void currentPageChanged(int page);
    void scaleChanged(double scale);
    void selectionChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QSizeF pagePoints(int page) const;
    QSize pageImageSize() const;
    QPoint pageOrigin() const;
    QPointF toPagePoint(const QPoint& viewportPoint) const;
    void updateAutoScale();
    void updateScrollBars();
    void showAt(int page, const QPointF& topLeftPoint, bool record);
    void updateShownPage();
    void paintPage(QPainter& painter, const QRect& page, bool overLastPage);
    void remember();
    void prefetchNeighbours();
    QSize pagePixels(int page) const;
    void renderAhead(int page);
    void clearCaches();

    QPdfDocument* m_document = nullptr;
    int m_page = -1;
    double m_scale = 1.0;
    bool m_autoScales = false;
    bool m_antiAlias = true;
    bool m_walkingHistory = false;
    bool m_prefetchPending = false;
    bool m_renderAheadAfterPaint = false;
    // What the last paint put on the screen: where the page went in the
    // viewport (the margins around it were painted with it), its rows from
    // `top` up to `bottom` in device pixels, and which of them hold ink (the
    // rest are white; empty when that is not known).
    struct Painted {
        QRect page;
        int top = 0;
        int bottom = 0;
        double ratio = 0;
        std::vector<bool> ink;
    };
    Painted m_painted;
    // The next paint repaints only a page that took the place of the last.
    bool m_repaintPageAlone = false;
    PageSelection m_selection;
    QPointF m_dragStart;
    bool m_dragging = false;
    std::unique_ptr<PageRenderCache> m_cache;
    // The sizes of the last two pages asked for: QtPdf checks that the page's
    // part of the file is there on every size query, and a step asks for the
    // sizes of the page it leaves and the page it shows several times.
    struct KnownPoints {
        int page = -1;
        QSizeF size;
    };
    mutable KnownPoints m_knownPoints[2];
    mutable int m_nextKnownPoints = 0;
    QPdfPageNavigator* m_navigator = nullptr;
};
