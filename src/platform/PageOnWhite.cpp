#include "platform/PageOnWhite.h"

#include <QRgb>

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace PageOnWhite {

namespace {

constexpr QRgb kWhite = 0xFFFFFFFFu;

// The pixel `straight` (straight alpha) drawn over white: its premultiplied
// colour plus the white that shows through. No channel overflows, since a
// premultiplied channel is at most the pixel's alpha.
QRgb overWhite(QRgb straight)
{
    const uint alpha = qAlpha(straight);
    if (alpha == 255)
        return straight;
    if (alpha == 0)
        return kWhite;
    const QRgb premultiplied = qPremultiply(straight);
    return 0xFF000000u | ((premultiplied & 0x00FFFFFFu) + (255 - alpha) * 0x00010101u);
}

// Pixels are laid sixteen at a time: a rendered page is mostly long runs of
// untouched, fully transparent pixels, and solid ink is opaque, so nearly
// every block is laid with one test and at most one store.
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
    QRgb all = kWhite;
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

void fillBlockWhite(QRgb* pixels)
{
#if defined(__SSE2__)
    auto* four = reinterpret_cast<__m128i*>(pixels);
    const __m128i white = _mm_set1_epi32(-1);
    for (int i = 0; i < kBlock / 4; ++i)
        _mm_storeu_si128(four + i, white);
#else
    std::fill(pixels, pixels + kBlock, kWhite);
#endif
}

void layBlock(QRgb* pixels)
{
    switch (kindOfBlock(pixels)) {
    case Block::Clear:
        fillBlockWhite(pixels);
        break;
    case Block::Opaque:
        break;
    case Block::Mixed:
        for (int i = 0; i < kBlock; ++i)
            pixels[i] = overWhite(pixels[i]);
        break;
    }
}

void layLine(QRgb* pixels, int width)
{
    if (width < kBlock) {
        for (int x = 0; x < width; ++x)
            pixels[x] = overWhite(pixels[x]);
        return;
    }
    // A line whose width is no multiple of the block ends with a block that
    // overlaps the one before it. Laying it twice changes nothing: a laid
    // pixel is opaque, and an opaque pixel is left as it is.
    const int last = width - kBlock;
    for (int x = 0; x < last; x += kBlock)
        layBlock(pixels + x);
    layBlock(pixels + last);
}

} // namespace

void layRows(QImage& image, int top, int bottom)
{
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    top = qMax(0, top);
    bottom = qMin(image.height(), bottom);
    // bits() detaches once; scanLine() would check for sharing on every line.
    const qsizetype stride = image.bytesPerLine();
    uchar* line = image.bits() + top * stride;
    const int width = image.width();
    for (int y = top; y < bottom; ++y, line += stride)
        layLine(reinterpret_cast<QRgb*>(line), width);
}

void lay(QImage& image)
{
    layRows(image, 0, image.height());
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace PageOnWhite
