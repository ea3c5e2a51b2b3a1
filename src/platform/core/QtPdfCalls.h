#pragma once
// What the program asks of QtPdf, built into a library of its own
// (libparvelonde_qtpdf.so) that is loaded the first time a PDF is opened or
// counted (see LazyLibrary). QtPdf links Qt Network and ten more libraries; a
// start that shows no page neither loads nor binds them. Everywhere else a
// QPdfDocument or QPdfPageNavigator is only a handle given to these functions.
#include <QMetaObject>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

class QImage;
class QObject;
class QPdfDocument;
class QPdfPageNavigator;
class QPolygonF;
class QSize;
template <typename T>
class QList;

namespace QtPdfCalls {

// A run of a page's text: its characters and where they stand on the page.
struct TextRun {
    int start = 0;   // index of the first character in the page's text
    int end = 0;     // index after the last
    QString text;
};

// What counting the pages of a PDF file found.
struct PageCount {
    enum class Result {
        Counted,       // `pages` holds its pages
        NotPdf,        // it does not open as a PDF
        NeedsPassword, // it opens only with a password
        Stopped,       // the count was stopped before it ended
    };
    Result result = Result::NotPdf;
    int pages = 0;
};

struct Functions {
    // Documents.
    QPdfDocument* (*newDocument)();
    QObject* (*object)(QPdfDocument* document);
    // False when the file could not be read as a PDF.
    bool (*load)(QPdfDocument& document, const QString& path);
    bool (*isReady)(const QPdfDocument& document);
    int (*pageCount)(const QPdfDocument& document);
    QSizeF (*pagePointSize)(const QPdfDocument& document, int page);
    QImage (*render)(QPdfDocument& document, int page, const QSize& pixels, bool antiAlias);
    QString (*pageText)(QPdfDocument& document, int page);
    // The `length` characters from `start`, or the characters between two
    // points of the page; false when the page gives none. `bounds` are the
    // outlines in page points, origin at the page's top-left.
    bool (*textAt)(QPdfDocument& document, int page, int start, int length, TextRun& run, QList<QPolygonF>& bounds);
    bool (*textBetween)(QPdfDocument& document, int page, const QPointF& from, const QPointF& to, TextRun& run,
                        QList<QPolygonF>& bounds);
    // Calls `call` in `context` whenever the document is loaded, reloaded or closed.
    QMetaObject::Connection (*onStatusChanged)(QPdfDocument* document, QObject* context,
                                               const std::function<void()>& call);
    // Counts the pages of the PDF at `path` on the calling thread; once `stop`
    // is set, the file gives QtPdf no more bytes and the count ends.
    PageCount (*countPages)(const QString& path, const std::atomic_bool& stop);

    // Page histories: where a reader has been, for back and forward.
    QPdfPageNavigator* (*newNavigator)(QObject* parent);
    void (*clear)(QPdfPageNavigator& navigator);
    void (*jump)(QPdfPageNavigator& navigator, int page, const QPointF& location, double zoom);
    void (*update)(QPdfPageNavigator& navigator, int page, const QPointF& location, double zoom);
    void (*back)(QPdfPageNavigator& navigator);
    void (*forward)(QPdfPageNavigator& navigator);
    bool (*backAvailable)(const QPdfPageNavigator& navigator);
    bool (*forwardAvailable)(const QPdfPageNavigator& navigator);
    int (*currentPage)(const QPdfPageNavigator& navigator);
    QPointF (*currentLocation)(const QPdfPageNavigator& navigator);
};

// The functions, from the library loaded on the first call. Throws
// PlatformError when it cannot be loaded.
const Functions& functions();

// A new, empty document, deleted with its last owner.
std::shared_ptr<QPdfDocument> newDocument();

// The number of pages of the PDF at `path`, or -1 when it cannot be read.
int pageCountOf(const QString& path);

// Counts the pages of the PDF at `path` on a thread of its own, so that a
// file QtPdf reads to its end (a damaged one rebuilds its table of objects
// from every byte) never stops the windows: meanwhile the calling thread
// gives the event loop turns (EventLoop::yield, under the rule of a long
// operation). A count that has not ended within `limit` is stopped.
PageCount countPagesWithin(const QString& path, std::chrono::milliseconds limit);

} // namespace QtPdfCalls

// The library's one entry point.
extern "C" const QtPdfCalls::Functions* parvelonde_qtpdf_calls();
