/*
 * Builds the tests' documents and reads page numbers back from rendered pages. The PDF writer and
 * the reader share squareRect, the A4 size and the bit count, so a number drawn as squares is
 * looked for at the same spots, scaled to the picture's width.
 */
#include "CanvasFixtures.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <zip.h>

namespace CanvasFixtures {

namespace {
const QSizeF a4(595, 842);
const int bits = 11;          // pages up to 2047
const double square = 30;     // points
const double pitch = 40;      // points between squares
const double top = 40;

QRectF squareRect(int bit)
{
    return QRectF(pitch + bit * pitch, top, square, square);
}
} // namespace

QByteArray png(const QColor& colour, const QSize& size)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

bool writeZip(const QString& path, const QList<QPair<QString, QByteArray>>& entries)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return false;
    // The entries' data must outlive zip_close, which writes them.
    QList<QByteArray> kept;
    for (const auto& [name, data] : entries) {
        const QByteArray utf8 = name.toUtf8();
        if (name.endsWith(QLatin1Char('/'))) {
            if (zip_dir_add(archive, utf8.constData(), ZIP_FL_ENC_UTF_8) < 0) {
                zip_discard(archive);
                return false;
            }
            continue;
        }
        // The list may move its QByteArray objects as it grows, but their bytes stay put, so
        // pointers already given to libzip remain valid.
        kept.append(data);
        zip_source_t* source = zip_source_buffer(archive, kept.last().constData(), kept.last().size(), 0);
        if (!source || zip_file_add(archive, utf8.constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // The archive owns the source only once zip_file_add has succeeded; until then it must
            // be freed here.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    return zip_close(archive) == 0;
}

bool writeNumberedPdf(const QString& path, int pages)
{
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(a4, QPageSize::Point));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // At 72 dpi one painter unit is one point, so squareRect needs no scaling.
    writer.setResolution(72);
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    for (int page = 1; page <= pages; ++page) {
        if (page > 1)
            writer.newPage();
        for (int bit = 0; bit < bits; ++bit) {
            // Page 5 is binary 101: squares 0 and 2 are filled, at x 40 and 120.
            if (page & (1 << bit))
                painter.fillRect(squareRect(bit), Qt::black);
        }
    }
    return painter.end();
}

int pageNumberIn(const QImage& page)
{
    if (page.isNull())
        return 0;
    const double scale = page.width() / a4.width();
    int number = 0;
    for (int bit = 0; bit < bits; ++bit) {
        const QPointF centre = squareRect(bit).center() * scale;
        // Sampling the centre keeps clear of blurred edges. In a picture 1190 pixels wide the
        // scale is 2, and square 0 is read at (110, 110).
        if (qGray(page.pixel(centre.toPoint())) < 128)
            number |= 1 << bit;
    }
    return number;
}

} // namespace CanvasFixtures
