// The body of libparvelonde_qtpdf.so: every call the program makes to QtPdf.
// It links Qt Core, Qt Gui and QtPdf; the program reaches it through
// QtPdfCalls::functions().
#include "platform/core/QtPdfCalls.h"

#include <QFile>
#include <QImage>
#include <QPdfDocument>
#include <QPdfDocumentRenderOptions>
#include <QPdfPageNavigator>
#include <QPdfSelection>
#include <QPolygonF>

namespace {

using QtPdfCalls::TextRun;

// A selection's text and outlines; false for an empty one.
bool takeSelection(const QPdfSelection& selection, TextRun& run, QList<QPolygonF>& bounds)
{
    if (!selection.isValid())
        return false;
    run.start = selection.startIndex();
    run.end = selection.endIndex();
    run.text = selection.text();
    bounds = selection.bounds();
    return true;
}

// A PDF file whose size is read once, when it is opened. QtPdf asks for the
// size each time it checks that a part of the file is there, several times
// for every page it first sizes, and a QFile asks the system anew each time.
class KnownSizeFile : public QFile {
public:
    KnownSizeFile(const QString& path, QObject* parent)
        : QFile(path, parent)
    {
    }

    bool open(OpenMode mode) override
    {
        const bool opened = QFile::open(mode);
        m_size = opened ? QFile::size() : 0;
        return opened;
    }

    qint64 size() const override { return m_size; }

private:
    qint64 m_size = 0;
};

// Loads `path` into `document` through a file that the document owns.
bool load(QPdfDocument& document, const QString& path)
{
    auto* file = new KnownSizeFile(path, &document);
    if (!file->open(QIODevice::ReadOnly)) {
        delete file;
        // Read by name, the missing or unreadable file leaves the document
        // in the error state it always has.
        return document.load(path) == QPdfDocument::Error::None;
    }
    document.load(file);
    return document.error() == QPdfDocument::Error::None;
}

// A PDF file that gives no more bytes once `stop` is set: a load that reads
// the whole file then ends at the next read.
class StoppableFile : public KnownSizeFile {
public:
    StoppableFile(const QString& path, const std::atomic_bool& stop, QObject* parent)
        : KnownSizeFile(path, parent)
        , m_stop(stop)
    {
    }

protected:
    qint64 readData(char* data, qint64 length) override
    {
        return m_stop ? -1 : KnownSizeFile::readData(data, length);
    }

private:
    const std::atomic_bool& m_stop;
};

QtPdfCalls::PageCount countPages(const QString& path, const std::atomic_bool& stop)
{
    using Result = QtPdfCalls::PageCount::Result;
    QPdfDocument document;
    auto* file = new StoppableFile(path, stop, &document);
    if (!file->open(QIODevice::ReadOnly))
        return {Result::NotPdf, 0};
    document.load(file);
    if (stop)
        return {Result::Stopped, 0};
    switch (document.error()) {
    case QPdfDocument::Error::None:
        return {Result::Counted, document.pageCount()};
    case QPdfDocument::Error::IncorrectPassword:
        return {Result::NeedsPassword, 0};
    default:
        return {Result::NotPdf, 0};
    }
}

QImage render(QPdfDocument& document, int page, const QSize& pixels, bool antiAlias)
{
    QPdfDocumentRenderOptions options;
    if (!antiAlias)
        options.setRenderFlags(QPdfDocumentRenderOptions::RenderFlag::TextAliased
                               | QPdfDocumentRenderOptions::RenderFlag::ImageAliased
                               | QPdfDocumentRenderOptions::RenderFlag::PathAliased);
    return document.render(page, pixels, options);
}

} // namespace

extern "C" Q_DECL_EXPORT const QtPdfCalls::Functions* parvelonde_qtpdf_calls()
{
    static const QtPdfCalls::Functions functions{
        [] { return new QPdfDocument; },
        [](QPdfDocument* document) -> QObject* { return document; },
        load,
        [](const QPdfDocument& document) { return document.status() == QPdfDocument::Status::Ready; },
        [](const QPdfDocument& document) { return document.pageCount(); },
        [](const QPdfDocument& document, int page) { return document.pagePointSize(page); },
        render,
        [](QPdfDocument& document, int page) { return document.getAllText(page).text(); },
        [](QPdfDocument& document, int page, int start, int length, TextRun& run, QList<QPolygonF>& bounds) {
            return takeSelection(document.getSelectionAtIndex(page, start, length), run, bounds);
        },
        [](QPdfDocument& document, int page, const QPointF& from, const QPointF& to, TextRun& run,
           QList<QPolygonF>& bounds) { return takeSelection(document.getSelection(page, from, to), run, bounds); },
        [](QPdfDocument* document, QObject* context, const std::function<void()>& call) {
            return QObject::connect(document, &QPdfDocument::statusChanged, context, call);
        },
        countPages,
        [](QObject* parent) { return new QPdfPageNavigator(parent); },
        [](QPdfPageNavigator& navigator) { navigator.clear(); },
        [](QPdfPageNavigator& navigator, int page, const QPointF& location, double zoom) {
            navigator.jump(page, location, zoom);
        },
        [](QPdfPageNavigator& navigator, int page, const QPointF& location, double zoom) {
            navigator.update(page, location, zoom);
        },
        [](QPdfPageNavigator& navigator) { navigator.back(); },
        [](QPdfPageNavigator& navigator) { navigator.forward(); },
        [](const QPdfPageNavigator& navigator) { return navigator.backAvailable(); },
        [](const QPdfPageNavigator& navigator) { return navigator.forwardAvailable(); },
        [](const QPdfPageNavigator& navigator) { return navigator.currentPage(); },
        [](const QPdfPageNavigator& navigator) { return navigator.currentLocation(); },
    };
    return &functions;
}
