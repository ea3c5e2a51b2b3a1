/*
 * Draws numbered pages with QPdfWriter and reads their text back with QtPdf. The password variant
 * first writes a plain PDF to a temporary folder and lets qpdf encrypt it into the wanted path,
 * since its pages should match those of write().
 */
#include "support/core/PdfFixture.h"

#include <QFile>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QPdfWriter>
#include <QTemporaryDir>

// The newest qpdf interface, without its old pointer type.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

namespace PdfFixture {

bool write(const QString& path, int pages, const QString& prefix, const QSizeF& pointSize)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(pointSize, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dots per inch one painter unit is one point, so with no margins the text starts one
    // inch from the left edge, its baseline two inches from the top.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(24);
    painter.setFont(font);
    for (int i = 0; i < pages; ++i) {
        // The writer starts on its first page: three pages need two calls, and `pages` of 0 still
        // leaves one blank page.
        if (i > 0)
            writer.newPage();
        painter.drawText(QPointF(72, 144), prefix + QLatin1Char(' ') + QString::number(i + 1));
    }
    return painter.end();
}

bool writeWithPassword(const QString& path, int pages, const char* password)
{
    // Declared outside the try block so that the plain file lasts until qpdf, which reads its
    // input as needed, is finished.
    QTemporaryDir dir;
    const QString plain = dir.path() + QStringLiteral("/plain.pdf");
    if (!write(plain, pages))
        return false;
    try {
        // qpdf keeps the file names it is given: they live as long as it.
        const QByteArray input = QFile::encodeName(plain);
        const QByteArray output = QFile::encodeName(path);
        QPDF pdf;
        pdf.processFile(input.constData());
        QPDFWriter writer(pdf, output.constData());
        // The same password serves as user and owner password.
        writer.setR6EncryptionParameters(password, password, true, true, true, true, true, true, qpdf_r3p_full, true);
        writer.write();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

QStringList pageTexts(const QString& path)
{
    QPdfDocument document;
    // No password is given to the document, so one that needs it ends here too.
    if (document.load(path) != QPdfDocument::Error::None)
        return {QStringLiteral("<unreadable>")};
    QStringList texts;
    // One entry for each page, an empty string where a page has no text.
    for (int page = 0; page < document.pageCount(); ++page)
        texts << document.getAllText(page).text().trimmed();
    return texts;
}

} // namespace PdfFixture
