#pragma once
// The pages of one document in a window: a PDF view (PageView) and a page
// canvas (NewSmartCanvas) that the window's form makes at one place, of which
// one shows at a time. The pane does with them what every page-showing window
// does: it opens the document, shows a page from its top in whichever of the
// two shows, steps and scrolls a screen, fits the page's height or width,
// switches between view and canvas, finds the next occurrence of a text, and
// tells when the page or the scale changes.
//
// The window keeps its controls (buttons, counter field, find field) and calls
// the pane from their handlers:
//
//     m_pages = new PagePane(PDFView, ViewCanvas, centralWidget(), this);
//     if (!m_pages->openPdf(pdfPath))
//         Dialogs::instance().message(...);           // the view stays empty
//     m_pages->setFit(PagePane::Fit::Width);
//     connect(NextBT, &QPushButton::clicked, m_pages, [this] { m_pages->step(1); });
//     // The page counter is kept by the window's timer, which asks the pane.
//     connect(Timer, &QTimer::timeout, this, [this] { Counter->setText(m_pages->pageCounterText()); });
//
// Pages are 0-based indexes. Without a document (none given, or one that
// could not be opened) every page command does nothing.
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class NewSmartCanvas;
class PageView;
class QPdfDocument;
class QWidget;

class PagePane : public QObject {
    Q_OBJECT
public:
    // How a page is scaled: the whole page in the pane, or its width.
    enum class Fit { Page = 0, Width = 1 };

    // `view` and `canvas` are the form's, placed one over the other; the canvas
    // starts hidden. A hidden one is parked at `parkCorner`'s top-left corner,
    // five pixels square (the window's content area). A window without a page
    // canvas passes none: the pane then always shows the view.
    PagePane(PageView* view, NewSmartCanvas* canvas, QWidget* parkCorner, QObject* parent = nullptr);
    ~PagePane() override;

    PageView* view() const;
    NewSmartCanvas* canvas() const;

    // --- The document ---------------------------------------------------------
    // Opens the PDF at `pdfPath` in the view (from its first page) and keeps it
    // for the canvas. False when it cannot be opened (or is no regular file):
    // the view then shows an empty document and page commands do nothing. An
    // empty path opens nothing.
    bool openPdf(const QString& pdfPath);
    // The document the view shows (shared with whoever else needs it).
    std::shared_ptr<QPdfDocument> document() const { return m_document; }
    QString pdfPath() const { return m_pdfPath; }
    // Whether the view shows a document with at least one page.
    bool hasPages() const;
    int pageCount() const;
    // The page the view shows; -1 without one.
    int currentPage() const;
    // "k / c" for the view's page; empty while the canvas shows or without pages.
    QString pageCounterText() const;

    // --- Pages ----------------------------------------------------------------
    // Shows page `page` from its top in whichever of view and canvas shows.
    // A negative page does nothing; a page past the end shows the last one.
    void showPage(qint64 page);
    // Shows page `page` from its top in the PDF view, even while the canvas
    // shows (the view keeps that place for when it is shown again).
    void showPageInView(qint64 page);
    // The page `by` pages on (back when negative), held within the document.
    void step(int by);
    // The bottom (`down`) or the top of the page shown; the canvas scrolls one
    // screen.
    void scrollScreen(bool down);
    // The view's own history of moves.
    void goBack();
    void goForward();

    // --- Scale ------------------------------------------------------------------
    Fit fit() const { return m_fit; }
    // The view's scale (1.0: a point a pixel).
    double scale() const;
    // One zoom step larger or smaller; the fit no longer follows the view's size.
    void zoomIn();
    void zoomOut();
    // Sets the fit and applies it to whichever of view and canvas shows.
    void setFit(Fit fit);
    void applyFit();

    // --- View or canvas -----------------------------------------------------------
    bool showsCanvas() const { return m_showsCanvas; }
    // The one of the two that shows.
    QWidget* shownWidget() const;
    // Shows the canvas in the view's place, or the view in the canvas's;
    // nothing without a canvas.
    void switchView();

    // --- Find -----------------------------------------------------------------------
    // Highlights and shows the next occurrence of `text` after the view's
    // selection (a selection the user made counts like a previous hit). After
    // the last one the view goes back to its first page and the next find
    // starts over; false then.
    bool findNext(const QString& text);

signals:
    // No window listens to it: their page counters poll pageCounterText().
    void pageChanged(int page);
    void scaleChanged(double scale);

private:
    void park(QWidget* control);

    QPointer<PageView> m_view;
    QPointer<NewSmartCanvas> m_canvas;
    QPointer<QWidget> m_parkCorner;
    std::shared_ptr<QPdfDocument> m_document;
    QString m_pdfPath;
    Fit m_fit = Fit::Page;
    bool m_showsCanvas = false;
};
