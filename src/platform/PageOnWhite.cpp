#include "platform/PageOnWhite.h"

#include <QPainter>
#include <QRgb>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PageOnWhite {

namespace {

// Pixels are prepared sixteen at a time: a rendered page is mostly long runs
// of untouched, fully transparent pixels, and solid ink is opaque; both are
// premultiplied already, so nearly every block is passed with one test.
constexpr int kBlock = 16;

enum class Block { Clear, Opaque, Mixed };

// Whether the block at `pixels` is all fully transparent without a colour,
// all fully opaque, or neither.
Block kindOfBlock(const QRgb* pixels)
{
#if defined(__SSE2__)
    const auto* four = reinterpret_cast<const __m128i*>(pixels);
    const __m128i a = _mm_loadu_si128(four);
    const __m128i b = _mm_loadu_si128(four + 1);
    const __m128i c = _mm_loadu_si128(four + 2);
    const __m128i d = _mm_loadu_si128(four + 3);
    const __m128i any = _mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, _mm_setzero_si128())) == 0xFFFF)
        return Block::Clear;
    const __m128i all = _mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d));
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(all, alpha), alpha)) == 0xFFFF)
        return Block::Opaque;
#else
    QRgb any = 0;
    QRgb all = 0xFFFFFFFFu;
    for (int i = 0; i < kBlock; ++i) {
        any |= pixels[i];
        all &= pixels[i];
    }
    if (!any)
        return Block::Clear;
    if (qAlpha(all) == 255)
        return Block::Opaque;
#endif
    return Block::Mixed;
}

// Premultiplies `count` pixels and tells whether any of them shows: a fully
// transparent pixel with a colour becomes 0 and shows nothing.
bool premultiply(QRgb* pixels, int count)
{
    QRgb shown = 0;
    for (int i = 0; i < count; ++i) {
        pixels[i] = qPremultiply(pixels[i]);
        shown |= pixels[i];
    }
    return shown != 0;
}

// Prepares the block at `pixels`, of which only the pixels from `from` on
// are still straight, and tells whether it holds ink.
bool prepareBlock(QRgb* pixels, int from = 0)
{
    switch (kindOfBlock(pixels)) {
    case Block::Clear:
        return false;
    case Block::Opaque:
        return true;
    case Block::Mixed:
        break;
    }
    return premultiply(pixels + from, kBlock - from);
}

// Prepares one line and tells whether it holds ink.
bool prepareLine(QRgb* pixels, int width)
{
    if (width < kBlock)
        return premultiply(pixels, width);
    bool inked = false;
    int x = 0;
    for (; x + kBlock <= width; x += kBlock)
        inked |= prepareBlock(pixels + x);
    // A line whose width is no multiple of the block ends with a block that
    // overlaps the one before it; only its last pixels are still straight.
    if (x < width)
        inked |= prepareBlock(pixels + width - kBlock, kBlock - (width - x));
    return inked;
}

} // namespace

void prepareRows(QImage& image, int top, int bottom, std::vector<bool>& inked)
{
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    inked.resize(image.height());
    top = qMax(0, top);
    bottom = qMin(image.height(), bottom);
    // bits() detaches once; scanLine() would check for sharing on every line.
    const qsizetype stride = image.bytesPerLine();
    uchar* line = image.bits() + top * stride;
    const int width = image.width();
    for (int y = top; y < bottom; ++y, line += stride)
        inked[y] = prepareLine(reinterpret_cast<QRgb*>(line), width);
}

namespace {

// Calls `band(top, bottom)` for each run of rows from 0 up to `height` for
// which `marked(row)` holds.
template <typename Marked, typename Band>
void forEachRun(int height, Marked marked, Band band)
{
    for (int top = 0; top < height;) {
        while (top < height && !marked(top))
            ++top;
        int bottom = top;
        while (bottom < height && marked(bottom))
            ++bottom;
        if (bottom > top)
            band(top, bottom);
        top = bottom;
    }
}

} // namespace

void draw(QPainter& painter, const QPointF& topLeft, const Rows& rows, const std::vector<bool>* shownInk)
{
    const QImage& pixels = rows.pixels;
    const qreal ratio = pixels.devicePixelRatio();
    const int height = qMin(pixels.height(), int(rows.inked.size()));
    if (shownInk && int(shownInk->size()) >= height) {
        forEachRun(
            height, [&](int row) { return rows.inked[row] || (*shownInk)[row]; },
            [&](int top, int bottom) {
                painter.fillRect(QRectF(topLeft.x(), topLeft.y() + top / ratio, pixels.width() / ratio,
                                        (bottom - top) / ratio),
                                 Qt::white);
            });
    } else {
        painter.fillRect(QRectF(topLeft, QSizeF(pixels.size()) / ratio), Qt::white);
    }
    // Each run of inked rows is drawn as one band, read in place.
    forEachRun(
        height, [&](int row) { return bool(rows.inked[row]); },
        [&](int top, int bottom) {
            QImage band(pixels.constBits() + top * pixels.bytesPerLine(), pixels.width(), bottom - top,
                        pixels.bytesPerLine(), QImage::Format_ARGB32_Premultiplied);
            band.setDevicePixelRatio(ratio);
            painter.drawImage(topLeft + QPointF(0, top / ratio), band);
        });
}

} // namespace PageOnWhite
