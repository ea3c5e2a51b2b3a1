#pragma once
// A rendered page drawn over white. The renderer gives the page with straight
// alpha on a transparent ground (QImage::Format_ARGB32), and most of a page is
// that ground: drawn as it comes, QPainter would convert and blend every pixel
// on every paint. Prepared once instead, when it is rendered, its pixels are
// premultiplied and the rows holding ink are known, so that a paint fills the
// page white and draws only those rows over it.
#include <QImage>

#include <vector>

class QPainter;
class QPointF;

namespace PageOnWhite {

// Rows of a prepared page: their pixels, premultiplied
// (QImage::Format_ARGB32_Premultiplied), and for each of them whether it holds
// a pixel that is not fully transparent.
struct Rows {
    QImage pixels;
    std::vector<bool> inked;
};

// Prepares the rows from `top` up to `bottom` of `image` in place and records
// in `inked` (an entry for every row of `image`) which of them hold ink. The
// image keeps its format, QImage::Format_ARGB32 (another is converted first),
// so that the rest can be prepared when it is needed: the prepared rows are
// premultiplied pixels, which QImage::Format_ARGB32_Premultiplied reads.
void prepareRows(QImage& image, int top, int bottom, std::vector<bool>& inked);

// Draws `rows` over white with their top-left corner at `topLeft`, at their
// own device pixel ratio. `shownInk`, when given, tells which of those rows
// held ink in what the painter's device shows there now, the rest being white
// already: only rows inked in either are painted again.
void draw(QPainter& painter, const QPointF& topLeft, const Rows& rows, const std::vector<bool>* shownInk = nullptr);

} // namespace PageOnWhite
