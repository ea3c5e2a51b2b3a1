// We use none of libqpdf's old PointerHolder type; saying so keeps its headers quiet.
#define POINTERHOLDER_TRANSITION 4

#include "modules/OutlineWriter.h"

#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QFile>
#include <QFileInfo>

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

using Handle = QPDFObjectHandle;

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

} // namespace

OutlineWriter::OutlineWriter(const QString& pdfPath)
    : m_pdfPath(pdfPath)
{
}

void OutlineWriter::setRootTitle(const QString& title)
{
    m_rootTitle = title;
}

void OutlineWriter::addBookmark(const QString& pdfFileName, const QString& title, int page)
{
    if (pdfFileName != QFileInfo(m_pdfPath).fileName())
        throw ProgramError(QStringLiteral("The bookmark \"%1\" belongs to another PDF: %2").arg(title, pdfFileName));
    m_bookmarks.append({title, page});
}

QString OutlineWriter::saveToDesktop()
{
    // The copy is made whole in memory first: the PDF library writing into
    // the final file would leave a short file behind on a full disk, and its
    // write errors do not reach us. The save helper then puts it on the
    // Desktop in one step or not at all.
    const QByteArray bytes = copyWithOutline();
    return AtomicSave::mWriteNewFile(QFileInfo(m_pdfPath).fileName(), UserFolders::desktop(), bytes);
}

QByteArray OutlineWriter::copyWithOutline()
{
    QPDF pdf;
    pdf.setSuppressWarnings(true);
    const QByteArray pdfName = QFile::encodeName(m_pdfPath);
    try {
        pdf.processFile(pdfName.constData());
    } catch (const std::exception&) {
        throw IOError(QStringLiteral("The PDF could not be read: ") + m_pdfPath);
    }
    try {
        // The new outline takes the place of any the PDF had.
        pdf.getRoot().replaceKey("/Outlines", buildOutline(pdf));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize()));
    } catch (const std::exception& error) {
        throw IOError(QStringLiteral("The copy of the PDF with its outline could not be made: %1 (%2)")
                          .arg(m_pdfPath, QString::fromStdString(error.what())));
    }
}

QPDFObjectHandle OutlineWriter::buildOutline(QPDF& pdf)
{
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    Handle outlines = pdf.makeIndirectObject(Handle::newDictionary());
    outlines.replaceKey("/Type", Handle::newName("/Outlines"));
    Handle parent = m_rootTitle.isNull() ? outlines : newItem(pdf, m_rootTitle, outlines);

    std::vector<Handle> items;
    m_skipped = 0;
    for (const Bookmark& bookmark : std::as_const(m_bookmarks)) {
        if (bookmark.page < 1 || bookmark.page > int(pages.size())) {
            ++m_skipped;
            continue;
        }
        Handle item = newItem(pdf, bookmark.title, parent);
        item.replaceKey("/Dest", topOfPage(pages[size_t(bookmark.page - 1)]));
        items.push_back(item);
    }
    attachChildren(parent, items);
    if (!m_rootTitle.isNull()) {
        attachChildren(outlines, {parent});
        // Every item is open: the count covers the heading and its children.
        outlines.replaceKey("/Count", Handle::newInteger(1 + qint64(items.size())));
    }
    return outlines;
}
