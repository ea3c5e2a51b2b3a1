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

enum class Four { Clear, Opaque, Mixed };

// Whether the four pixels at `pixels` are all fully transparent without a
// colour, all fully opaque, or neither.
Four kindOfFour(const QRgb* pixels)
{
#if defined(__SSE2__)
    const __m128i four = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(four, _mm_setzero_si128())) == 0xFFFF)
        return Four::Clear;
    const __m128i alpha = _mm_set1_epi32(int(0xFF000000u));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(four, alpha), alpha)) == 0xFFFF)
        return Four::Opaque;
#else
    if (!(pixels[0] | pixels[1] | pixels[2] | pixels[3]))
        return Four::Clear;
    if ((pixels[0] & pixels[1] & pixels[2] & pixels[3]) >> 24 == 0xFF)
        return Four::Opaque;
#endif
    return Four::Mixed;
}

void fillFourWhite(QRgb* pixels)
{
#if defined(__SSE2__)
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), _mm_set1_epi32(-1));
#else
    std::fill(pixels, pixels + 4, kWhite);
#endif
}

void layLine(QRgb* pixels, int width)
{
    int x = 0;
    for (; x + 4 <= width; x += 4) {
        switch (kindOfFour(pixels + x)) {
        case Four::Clear:
            fillFourWhite(pixels + x);
            break;
        case Four::Opaque:
            break;
        case Four::Mixed:
            for (int i = x; i < x + 4; ++i)
                pixels[i] = overWhite(pixels[i]);
            break;
        }
    }
    for (; x < width; ++x)
        pixels[x] = overWhite(pixels[x]);
}

} // namespace

void lay(QImage& image)
{
    if (image.format() != QImage::Format_ARGB32)
        image.convertTo(QImage::Format_ARGB32);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y)
        layLine(reinterpret_cast<QRgb*>(image.scanLine(y)), width);
    image.reinterpretAsFormat(QImage::Format_RGB32);
}

} // namespace PageOnWhite
