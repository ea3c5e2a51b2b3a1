// We use none of libqpdf's old PointerHolder type; saying so keeps its headers quiet.
#define POINTERHOLDER_TRANSITION 4
#include "editor/PageExport.h"

#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <exception>
#include <memory>

namespace PageExport {

namespace {

void readPdf(QPDF& document, const QString& pdf)
{
    const QByteArray name = QFile::encodeName(pdf);
    // A damaged PDF is reported to the user, not to the terminal.
    document.setSuppressWarnings(true);
    try {
        document.processFile(name.constData());
    } catch (const std::exception&) {
        throw IOError(QStringLiteral("The PDF could not be read: ") + pdf);
    }
}

// The new document's bytes, made in memory so that nothing reaches the
// folder before the whole of it is known.
QByteArray assemble(const QString& pdf, const QList<qint64>& pages, const std::function<void()>& eachPage)
{
    QPDF source;
    readPdf(source, pdf);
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
        QPDFWriter writer(target);
        writer.setOutputMemory();
        writer.write();
        const std::shared_ptr<Buffer> bytes = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char*>(bytes->getBuffer()), qsizetype(bytes->getSize()));
    } catch (const std::exception&) {
        throw IOError(QStringLiteral("The pages of the PDF could not be copied: ") + pdf);
    }
}

} // namespace

int pageCount(const QString& pdf)
{
    QPDF document;
    readPdf(document, pdf);
    try {
        return int(QPDFPageDocumentHelper(document).getAllPages().size());
    } catch (const std::exception&) {
        throw IOError(QStringLiteral("The pages of the PDF could not be read: ") + pdf);
    }
}

QString refusal(const QList<qint64>& pages, int pageCount)
{
    for (const qint64 page : pages) {
        if (page < 1 || page > pageCount) {
            return QStringLiteral("The PDF has %1 pages: page %2 is not one of them. Nothing was exported.")
                .arg(pageCount)
                .arg(page);
        }
    }
    return QString();
}

QString write(const QString& pdf, const QList<qint64>& pages, const QString& folder,
              const std::function<void()>& eachPage)
{
    return AtomicSave::mWriteNewFile(QFileInfo(pdf).fileName(), folder, assemble(pdf, pages, eachPage));
}

} // namespace PageExport
