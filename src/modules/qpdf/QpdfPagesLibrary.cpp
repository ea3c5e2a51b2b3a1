// The body of libparvelonde_qpdf.so: the work done with libqpdf. It links
// Qt Core and libqpdf only, and lets no exception of libqpdf out.

// We use none of libqpdf's old PointerHolder type; saying so keeps its headers quiet.
#define POINTERHOLDER_TRANSITION 4

#include "modules/QpdfPages.h"

#include <QFile>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>
#include <vector>

namespace {

using QpdfPages::Outcome;
using Handle = QPDFObjectHandle;

// Reads `pdf` into `document`; false when it cannot be read. A damaged PDF
// is reported to the user by the caller, not to the terminal.
bool readPdf(QPDF& document, const QString& pdf)
{
    const QByteArray name = QFile::encodeName(pdf);
    document.setSuppressWarnings(true);
    try {
        document.processFile(name.constData());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

Outcome failed(const std::exception& error)
{
    return {Outcome::Failed, QString::fromStdString(error.what())};
}

// The bytes of `document`, made in memory so that nothing reaches a file
// before the whole of it is known.
QByteArray bytesOf(QPDF& document)
{
    QPDFWriter writer(document);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize()));
}

// A destination at the top left of `page`, keeping the reader's zoom.
Handle topOfPage(QPDFPageObjectHelper& page)
{
    const Handle::Rectangle box = page.getMediaBox().getArrayAsRectangle();
    Handle destination = Handle::newArray();
    destination.appendItem(page.getObjectHandle());
    destination.appendItem(Handle::newName("/XYZ"));
    destination.appendItem(Handle::newReal(box.llx, 2));
    destination.appendItem(Handle::newReal(box.ury, 2));
    destination.appendItem(Handle::newNull());
    return destination;
}

Handle newItem(QPDF& pdf, const QString& title, const Handle& parent)
{
    Handle item = pdf.makeIndirectObject(Handle::newDictionary());
    item.replaceKey("/Title", Handle::newUnicodeString(title.toStdString()));
    item.replaceKey("/Parent", parent);
    return item;
}

// Chains `children` as the open list of items below `parent`.
void attachChildren(Handle& parent, const std::vector<Handle>& children)
{
    if (children.empty())
        return;
    for (size_t i = 0; i < children.size(); ++i) {
        Handle child = children[i];
        if (i > 0)
            child.replaceKey("/Prev", children[i - 1]);
        if (i + 1 < children.size())
            child.replaceKey("/Next", children[i + 1]);
    }
    parent.replaceKey("/First", children.front());
    parent.replaceKey("/Last", children.back());
    parent.replaceKey("/Count", Handle::newInteger(qint64(children.size())));
}

Handle buildOutline(QPDF& pdf, const QString& rootTitle, const QList<QpdfPages::Bookmark>& bookmarks, int& skipped)
{
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
    outlines.replaceKey("/Type", Handle::newName("/Outlines"));
    Handle parent = rootTitle.isNull() ? outlines : newItem(pdf, rootTitle, outlines);

    std::vector<Handle> items;
    skipped = 0;
    for (const QpdfPages::Bookmark& bookmark : bookmarks) {
        if (bookmark.page < 1 || bookmark.page > int(pages.size())) {
            ++skipped;
            continue;
        }
        Handle item = newItem(pdf, bookmark.title, parent);
        item.replaceKey("/Dest", topOfPage(pages[size_t(bookmark.page - 1)]));
        items.push_back(item);
    }
    attachChildren(parent, items);
    if (!rootTitle.isNull()) {
        attachChildren(outlines, {parent});
        // Every item is open: the count covers the heading and its children.
        outlines.replaceKey("/Count", Handle::newInteger(1 + qint64(items.size())));
    }
    return outlines;
}

Outcome copyWithOutline(const QString& pdf, const QString& rootTitle, const QList<QpdfPages::Bookmark>& bookmarks,
                        QByteArray& bytes, int& skipped)
{
    QPDF document;
    if (!readPdf(document, pdf))
        return {Outcome::Unreadable, {}};
    try {
        // The new outline takes the place of any the PDF had.
        document.getRoot().replaceKey("/Outlines", buildOutline(document, rootTitle, bookmarks, skipped));
        bytes = bytesOf(document);
        return {};
    } catch (const std::exception& error) {
        return failed(error);
    }
}

Outcome pageCount(const QString& pdf, int& count)
{
    QPDF document;
    if (!readPdf(document, pdf))
        return {Outcome::Unreadable, {}};
    try {
        count = int(QPDFPageDocumentHelper(document).getAllPages().size());
        return {};
    } catch (const std::exception& error) {
        return failed(error);
    }
}

Outcome copyPages(const QString& pdf, const QList<qint64>& pages, const std::function<void()>& eachPage,
                  QByteArray& bytes)
{
    QPDF source;
    if (!readPdf(source, pdf))
        return {Outcome::Unreadable, {}};
    try {
        const std::vector<QPDFPageObjectHelper> sourcePages = QPDFPageDocumentHelper(source).getAllPages();
        QPDF target;
        target.emptyPDF();
        QPDFPageDocumentHelper targetPages(target);
        for (const qint64 page : pages) {
            // A page given twice is copied twice: addPage makes a copy of a
            // page that is already in the document.
            targetPages.addPage(sourcePages.at(size_t(page - 1)), false);
            if (eachPage)
                eachPage();
        }
        bytes = bytesOf(target);
        return {};
    } catch (const std::exception& error) {
        return failed(error);
    }
}

} // namespace

extern "C" Q_DECL_EXPORT const QpdfPages::Functions* parvelonde_qpdf_pages()
{
    static const QpdfPages::Functions functions {copyWithOutline, pageCount, copyPages};
    return &functions;
}
