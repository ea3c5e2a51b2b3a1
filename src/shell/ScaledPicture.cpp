/*
 * Decodes a picture at the requested size from the best suited file and keeps the last result.
 * Only one size is kept, so callers alternating between two sizes decode afresh at every switch.
 */
#include "shell/ScaledPicture.h"

#include "shell/PictureFileFormat.h"

#include <QImage>

ScaledPicture::ScaledPicture(const QStringList& files)
    : m_files(files)
{
}

QPixmap ScaledPicture::picture(const QSize& pixels)
{
    if (pixels.isEmpty())
        return QPixmap();
    if (!m_picture.isNull() && m_picture.size() == pixels)
        return m_picture;
    const QString source = sourceFor(pixels);
    QImageReader reader(source);
    readInFormatOfSuffix(reader, source);
    reader.setScaledSize(pixels);
    const QImage image = reader.read();
    // A failed read returns before the assignment, leaving the previously kept picture in place.
    if (image.isNull())
        return QPixmap();
    m_picture = QPixmap::fromImage(image);
    return m_picture;
}

// The smallest file at least `pixels` large in both directions; the largest
// when none is. Only the files' headers are read.
QString ScaledPicture::sourceFor(const QSize& pixels) const
{
    QString best;
    QSize bestSize;
    for (const QString& file : m_files) {
        QImageReader header(file);
        readInFormatOfSuffix(header, file);
        const QSize size = header.size();
        if (!size.isValid())
            continue;
        const bool large = size.width() >= pixels.width() && size.height() >= pixels.height();
        const bool bestLarge = bestSize.width() >= pixels.width() && bestSize.height() >= pixels.height();
        // For 100 x 100 with files of 64, 256 and 128 pixels square: 64 is taken as the first, 256
        // replaces it for being large enough, and 128 wins as the narrower large one.
        const bool better = best.isEmpty() || (large && (!bestLarge || size.width() < bestSize.width()))
            || (!large && !bestLarge && size.width() > bestSize.width());
        if (better) {
            best = file;
            bestSize = size;
        }
    }
    return best;
}
