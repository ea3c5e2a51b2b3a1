#pragma once
// Colour adjustments of a page picture. Each returns a new picture of the same
// size and leaves its argument alone; with every value 0 the result equals the
// argument pixel for pixel.
#include <QImage>

namespace PictureAdjustments {

// Adds `red`, `green` and `blue` (-255 .. 255) to the channels, held within 0 .. 255.
QImage changeBrightnessLinear(const QImage& picture, double red, double green, double blue);
// Stretches each channel away from the middle grey by (100 + value) percent:
// -100 makes it flat grey, 100 doubles its distance from the middle.
QImage changeContrast(const QImage& picture, double red, double green, double blue);
// Moves each pixel away from its own grey by (100 + amount) percent: -100 gives
// a grey picture, positive amounts stronger colours.
QImage changeSaturation(const QImage& picture, int amount);

} // namespace PictureAdjustments
