/*
 * Turns each colour adjustment into a rule for one pixel and runs it through one shared loop over
 * a copy. Every new channel value is rounded and clamped in one place, and alpha passes through
 * unchanged. When every value is 0 the loop is skipped and the copy keeps the argument's pixel
 * format; otherwise the result is ARGB32.
 */
#include "pageview/PictureAdjustments.h"

#include <algorithm>
#include <cmath>

namespace PictureAdjustments {

namespace {

// The clamp matters because qRgba keeps only the low eight bits: an unclamped 260 would wrap round
// to 4.
int channel(double value)
{
    return int(std::lround(std::clamp(value, 0.0, 255.0)));
}

// Applies `change` to every pixel of a copy, alpha untouched.
template <typename Change>
QImage eachPixel(const QImage& picture, Change change)
{
    // ARGB32 is not premultiplied, so each 32-bit pixel reads as a QRgb with its true colour
    // values, whatever format came in.
    QImage result = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < result.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x)
            line[x] = change(line[x]);
    }
    return result;
}

} // namespace

QImage changeBrightnessLinear(const QImage& picture, double red, double green, double blue)
{
    if (red == 0 && green == 0 && blue == 0)
        return picture.copy();
    return eachPixel(picture, [=](QRgb p) {
        return qRgba(channel(qRed(p) + red), channel(qGreen(p) + green), channel(qBlue(p) + blue),
                     qAlpha(p));
    });
}

QImage changeContrast(const QImage& picture, double red, double green, double blue)
{
    if (red == 0 && green == 0 && blue == 0)
        return picture.copy();
    const auto stretch = [](int value, double percent) {
        // With percent 50, a value of 200 becomes 128 + 72 * 1.5 = 236, and 28 becomes -22, which
        // channel() holds at 0.
        return channel(128 + (value - 128) * (100 + percent) / 100);
    };
    return eachPixel(picture, [=](QRgb p) {
        return qRgba(stretch(qRed(p), red), stretch(qGreen(p), green), stretch(qBlue(p), blue),
                     qAlpha(p));
    });
}

QImage changeSaturation(const QImage& picture, int amount)
{
    if (amount == 0)
        return picture.copy();
    const double factor = (100.0 + amount) / 100.0;
    return eachPixel(picture, [=](QRgb p) {
        // qGray weighs the channels 11:16:5, so pure red has grey 87; with amount -100 the factor
        // is 0 and all three channels become 87.
        const int grey = qGray(p);
        const auto away = [&](int value) { return channel(grey + (value - grey) * factor); };
        return qRgba(away(qRed(p)), away(qGreen(p)), away(qBlue(p)), qAlpha(p));
    });
}

} // namespace PictureAdjustments
