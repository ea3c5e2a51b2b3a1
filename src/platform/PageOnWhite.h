#pragma once
// A rendered page made ready to paint. The renderer gives the page with
// straight alpha on a transparent ground (QImage::Format_ARGB32); painting
// that converts it to premultiplied alpha and blends it over a white page on
// every draw. Laid on white once, when it is rendered, the page is opaque, and
// a paint only copies it. Nearly every pixel of a page is fully transparent
// (nothing drawn there) or fully opaque, so the pass that lays it mostly
// writes white or leaves a pixel as it is.
#include <QImage>

namespace PageOnWhite {

// Lays `image` on white in place: it becomes opaque (QImage::Format_RGB32)
// with the pixels that QPainter gives when it draws `image` over white.
void lay(QImage& image);

// Lays the rows from `top` up to `bottom` of `image` on white in place, and
// leaves its format as it was (QImage::Format_ARGB32), so that the rest can
// be laid when it is needed: those rows are then opaque pixels that
// QImage::Format_RGB32 paints as they are.
void layRows(QImage& image, int top, int bottom);

} // namespace PageOnWhite
