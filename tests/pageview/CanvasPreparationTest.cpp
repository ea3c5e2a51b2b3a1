// How the canvas prepares its picture before painting: text overlays, trim
// margins and the colour adjustments, and the picture left as it is when
// none of them is set.
#include "pageview/NewSmartCanvas.h"
#include "pageview/PictureAdjustments.h"

#include <QFontMetricsF>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Opens ManipulatePicture to the tests. prepared() runs it on the picture the canvas holds now, so
// a test can compare the result with SC_Pict() without painting anything.
class PreparingCanvas : public NewSmartCanvas {
public:
    using NewSmartCanvas::ManipulatePicture;
    QImage prepared() const { return ManipulatePicture(SC_Pict()); }
};

// Up to 256 by 256 pixels, red and green alone tell the position, so a picture that was shifted or
// cut at the wrong place cannot pass for the right one. The pixel at (10, 20) is red 10, green 20,
// blue 130.
QImage gradient(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, (x * 7 + y * 3) % 256));
    return picture;
}

QImage solid(int width, int height, QRgb colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

bool samePixels(const QImage& a, const QImage& b)
{
    // QImage's comparison also fails when only the formats differ, so both sides are brought to
    // one format first.
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

// The rows and columns of `picture` where `colour` appears, as a rectangle.
QRect whereColour(const QImage& picture, const QColor& colour, const QRect& within)
{
    // Starts null, and uniting a null rectangle with a pixel gives just that pixel. If nothing
    // matches it stays null, which callers test with isEmpty(). Only exact matches count, so
    // smoothed edge pixels of a text are left out.
    QRect found;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((picture.pixel(x, y) & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
                found |= QRect(x, y, 1, 1);
    return found;
}

// A font as the canvas lays out overlays: `points` on a 72-dpi picture.
QFontMetricsF metricsAt72Dpi(const QString& family, double points)
{
    QImage device(1, 1, QImage::Format_ARGB32_Premultiplied);
    // 72 dots per inch divided by 0.0254 metres is 2834.6, rounded to 2835. At that density a
    // point is a pixel.
    device.setDotsPerMeterX(2835);
    device.setDotsPerMeterY(2835);
    QFont font(family);
    font.setPointSizeF(points);
    return QFontMetricsF(font, &device);
}

} // namespace

TEST(CanvasPreparation, WithTheStartingValuesThePictureIsUnchanged)
{
    PreparingCanvas canvas;
    canvas.SetPicture(gradient(123, 77));
    EXPECT_TRUE(samePixels(canvas.prepared(), canvas.SC_Pict()));
    EXPECT_EQ(canvas.TrimSize(), (std::array<int, 4> {0, 0, 0, 0}));
    EXPECT_EQ(canvas.Image_brihtness(), (std::array<int, 3> {0, 0, 0}));
    EXPECT_EQ(canvas.Image_Contrast(), (std::array<int, 3> {0, 0, 0}));
    EXPECT_EQ(canvas.Image_Saturation(), 0);
}

TEST(CanvasPreparation, TrimMarginsAreKeptOnlyWhenTheyFitTheirAxis)
{
    // The margins are left, top, right and bottom. Asking for 10, 20, 30, 40 leaves 100 - 10 - 30
    // = 60 by 100 - 20 - 40 = 40 pixels. When a pair is too large for its axis, both of its
    // margins become 0.
    const struct {
        std::array<int, 4> asked;
        std::array<int, 4> stored;
        QSize prepared;
    } cases[] = {
        {{10, 20, 30, 40}, {10, 20, 30, 40}, {60, 40}},
        {{60, 0, 50, 0}, {0, 0, 0, 0}, {100, 100}},      // 110 across a 100-pixel width
        {{5, 60, 5, 50}, {5, 0, 5, 0}, {90, 100}},       // each axis on its own
        {{50, 0, 50, 0}, {50, 0, 50, 0}, {0, 0}},        // exactly the width is accepted
    };
    for (const auto& c : cases) {
        PreparingCanvas canvas;
        canvas.SetPicture(gradient(100, 100));
        canvas.SetTrimSize(c.asked[0], c.asked[1], c.asked[2], c.asked[3]);
        EXPECT_EQ(canvas.TrimSize(), c.stored) << c.asked[0] << "," << c.asked[1];
        const QImage prepared = canvas.prepared();
        EXPECT_EQ(prepared.isNull() ? QSize(0, 0) : prepared.size(), c.prepared);
        // With 50 cut from either side no column is left, so there is no pixel to compare.
        if (!prepared.isNull()) {
            // The first pixel left must be the one at the stored left and top margins, which the
            // gradient makes recognisable.
            EXPECT_EQ(prepared.pixel(0, 0), canvas.SC_Pict().pixel(c.stored[0], c.stored[1]));
        }
    }
}

TEST(CanvasPreparation, TrimNeedsAPicture)
{
    PreparingCanvas canvas;
    // Without a picture there is no width or height for the margins to fit, so they stay at 0.
    canvas.SetTrimSize(1, 2, 3, 4);
    EXPECT_EQ(canvas.TrimSize(), (std::array<int, 4> {0, 0, 0, 0}));
}

TEST(CanvasPreparation, AdjustmentsAreReplacedAllAtOnceWithOrWithoutAPicture)
{
    PreparingCanvas canvas;
    // Seven different values, so that two arguments swapped on their way to the getters would
    // show.
    canvas.Image_change_bcs(1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(canvas.Image_brihtness(), (std::array<int, 3> {1, 2, 3}));
    EXPECT_EQ(canvas.Image_Contrast(), (std::array<int, 3> {4, 5, 6}));
    EXPECT_EQ(canvas.Image_Saturation(), 7);

    canvas.SetPicture(solid(10, 10, qRgb(100, 100, 100)));
    // The zeros matter too: contrast 4, 5, 6 and saturation 7 from the call above must be gone, or
    // the pixel would not come out as plain 100 + 20, 100 + 0 and 100 - 30.
    canvas.Image_change_bcs(20, 0, -30, 0, 0, 0, 0);
    EXPECT_EQ(canvas.prepared().pixel(3, 3), qRgb(120, 100, 70));
}

TEST(CanvasPreparation, EachAdjustmentChangesTheChannelsItNames)
{
    using namespace PictureAdjustments;
    // Brightness is added and held within the range: 100 + 300 gives 255. The contrast values move
    // about 128: at -50, 228 becomes 128 + 100 / 2 = 178, and at -100 a channel lands on 128
    // itself. The saturation values move about the grey that qGray gives: (150, 100, 100) has grey
    // 117, so at 100 the distances double to 117 + 66 = 183 and 117 - 34 = 83.
    const struct {
        const char* what;
        // The lambdas in the table capture nothing, so they convert to this plain function
        // pointer.
        QImage (*adjust)(const QImage&);
        QRgb before;
        QRgb after;
    } cases[] = {
        {"brightness", [](const QImage& p) { return changeBrightnessLinear(p, 10, -20, 300); },
         qRgb(100, 100, 100), qRgb(110, 80, 255)},
        {"contrast", [](const QImage& p) { return changeContrast(p, 100, -100, 0); },
         qRgb(200, 50, 30), qRgb(255, 128, 30)},
        {"contrast down", [](const QImage& p) { return changeContrast(p, -50, -50, -50); },
         qRgb(228, 28, 128), qRgb(178, 78, 128)},
        {"no saturation", [](const QImage& p) { return changeSaturation(p, -100); },
         qRgb(200, 50, 30), qRgb(98, 98, 98)},
        {"more saturation", [](const QImage& p) { return changeSaturation(p, 100); },
         qRgb(150, 100, 100), qRgb(183, 83, 83)},
        {"grey stays grey", [](const QImage& p) { return changeSaturation(p, 80); },
         qRgb(90, 90, 90), qRgb(90, 90, 90)},
    };
    for (const auto& c : cases) {
        const QImage adjusted = c.adjust(solid(4, 4, c.before));
        EXPECT_EQ(adjusted.size(), QSize(4, 4)) << c.what;
        EXPECT_EQ(adjusted.pixel(1, 1), c.after) << c.what;
    }
}

TEST(CanvasPreparation, AdjustmentsOfZeroLeaveEveryPixelAndItsAlpha)
{
    // Not premultiplied, so that a pixel with low alpha still keeps its exact colour bits.
    QImage picture(40, 30, QImage::Format_ARGB32);
    // The fixed seed gives the same pixels on each run; all 32 bits are random, alpha included.
    QRandomGenerator random(7);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, random.generate());
    using namespace PictureAdjustments;
    EXPECT_TRUE(samePixels(changeBrightnessLinear(picture, 0, 0, 0), picture));
    EXPECT_TRUE(samePixels(changeContrast(picture, 0, 0, 0), picture));
    EXPECT_TRUE(samePixels(changeSaturation(picture, 0), picture));
    // A real change keeps the alpha of every pixel.
    const QImage brighter = changeBrightnessLinear(picture, 5, 5, 5);
    EXPECT_EQ(qAlpha(brighter.pixel(13, 17)), qAlpha(picture.pixel(13, 17)));
}

TEST(CanvasPreparation, OnlyTheEmphasisedLineTakesTheEmphasisColour)
{
    PreparingCanvas canvas;
    canvas.SetPicture(solid(400, 300, qRgb(255, 255, 255)));
    canvas.SetDisplayMode(2, 1.0);
    canvas.AddString_Size = 40;
    // Lines count from 0, so this is the second string.
    canvas.AddString_EmphLine = 1;
    // Each string holds the text, its x and its y, separated by tabs.
    canvas.AddString_Strings = {QStringLiteral("MMM\t20\t60"), QStringLiteral("MMM\t20\t160"),
                                QStringLiteral("MMM\t20\t260")};
    const QImage prepared = canvas.prepared();
    // The texts stand at y 60, 160 and 260 with size 40, so each has a band of 100 rows to itself.
    const QRect bands[] = {QRect(0, 0, 400, 100), QRect(0, 100, 400, 100), QRect(0, 200, 400, 100)};
    for (int line = 0; line < 3; ++line) {
        const bool emphasised = line == 1;
        // Both colours are looked for in each band, so a line drawn in the wrong colour fails
        // twice.
        EXPECT_EQ(whereColour(prepared, canvas.AddString_EmphColor, bands[line]).isEmpty(), !emphasised) << line;
        EXPECT_EQ(whereColour(prepared, canvas.AddString_Color, bands[line]).isEmpty(), emphasised) << line;
    }
}

TEST(CanvasPreparation, TextsEndAtTheirPointAndShowAtTheirSizeOnScreen)
{
    // At scale 2, size 28 is 14 in the picture, and the text ends where its
    // on-screen width, taken from x, says.
    PreparingCanvas canvas;
    canvas.SetPicture(solid(600, 200, qRgb(255, 255, 255)));
    canvas.SetDisplayMode(2, 2.0);
    canvas.AddString_Size = 28;
    canvas.AddString_Strings = {QStringLiteral("MMMM\t300\t100")};
    const QImage prepared = canvas.prepared();

    const QFontMetricsF metrics = metricsAt72Dpi(canvas.AddString_font, 14);
    const int width = int(metrics.horizontalAdvance(QStringLiteral("MMMM")));
    // With a width of 50 the text is 100 wide on screen, so it starts at 200 and covers 200 to 250
    // in the picture.
    const int start = 300 - width * 2;
    const QRect ink = whereColour(prepared, canvas.AddString_Color, prepared.rect());
    ASSERT_FALSE(ink.isEmpty());
    // The slack covers the blank space beside the letters and the smoothed edges that whereColour
    // does not match.
    EXPECT_NEAR(ink.left(), start, 3);
    EXPECT_NEAR(ink.right(), start + width, 3);
    // A capital M has nothing below its baseline, so the ink ends at y 100, give or take a pixel.
    EXPECT_LE(ink.bottom(), 101);
    EXPECT_LT(ink.height(), 14);
}

TEST(CanvasPreparation, BoxedTextsSitOnABoxAndAreCutWithThePage)
{
    PreparingCanvas canvas;
    canvas.SetPicture(solid(400, 200, qRgb(128, 128, 128)));
    canvas.SetDisplayMode(2, 1.0);
    canvas.AddStringBox_Size = 20;
    canvas.AddStringBox_Strings = {QStringLiteral("MMMM\t50\t80")};
    const QImage prepared = canvas.prepared();

    const QFontMetricsF metrics = metricsAt72Dpi(canvas.AddStringBox_font, 20);
    const int bw = int(metrics.horizontalAdvance(QStringLiteral("MMMM")) + 40);
    // The height limit of 1e6 is there only so that wrapped text is never cut short while
    // measured.
    const int bh = int(metrics.boundingRect(QRectF(0, 0, bw, 1e6), Qt::TextWordWrap, QStringLiteral("MMMM")).height() + 20);
    const QRect box = whereColour(prepared, canvas.AddStringBox_BoxColor, prepared.rect());
    // The box starts 20 left of and 10 above the text's point (50, 80). The letters drawn on it do
    // not matter here, because whereColour returns the rectangle around all matches.
    EXPECT_EQ(box, QRect(30, 70, bw + 40, bh + 10));
    EXPECT_FALSE(whereColour(prepared, canvas.AddStringBox_Color, box).isEmpty());

    canvas.SetTrimSize(40, 0, 0, 0);
    const QImage trimmed = canvas.prepared();
    EXPECT_EQ(trimmed.width(), 360);
    // The box began at x 30, so a cut of 40 takes its first 10 columns and the rest touches the
    // edge. Had the text been laid on after the trim, the box would still start at 30.
    EXPECT_EQ(whereColour(trimmed, canvas.AddStringBox_BoxColor, trimmed.rect()).left(), 0);
}
