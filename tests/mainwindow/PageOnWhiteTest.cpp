// A rendered page prepared and drawn on white: the pixels QPainter gives when
// it draws the page over white, whatever mix of transparent, opaque and partly
// covered pixels a line holds, and whichever rows hold no ink.
#include "platform/PageOnWhite.h"
#include "support/core/PdfFixture.h"

#include <QPainter>
#include <QPdfDocument>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Prepares `page` and draws it on a black ground: a pixel left undrawn would
// stay black.
QImage drawnOverWhite(const QImage& page)
{
    QImage prepared = page.copy();
    PageOnWhite::Rows rows;
    PageOnWhite::prepareRows(prepared, 0, prepared.height(), rows.inked);
    EXPECT_EQ(prepared.format(), QImage::Format_ARGB32);
    prepared.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    rows.pixels = prepared;
    QImage drawn(page.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    QPainter painter(&drawn);
    PageOnWhite::draw(painter, QPointF(0, 0), rows);
    return drawn;
}

void expectAsPaintedOverWhite(const QImage& page)
{
    const QImage laid = drawnOverWhite(page);
    QImage expected(page.size(), QImage::Format_RGB32);
    expected.fill(Qt::white);
    QPainter(&expected).drawImage(0, 0, page);
    ASSERT_EQ(laid.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            ASSERT_EQ(laid.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
}

} // namespace

// Lines shorter than, as long as, and no multiple of the sixteen pixels
// prepared at a time; rows of clear, opaque, coloured clear and half-covered
// pixels, each broken by one pixel of the next kind (in the last pixels too);
// rows with no ink at all, between and after the others; then pixels of every
// colour and alpha.
TEST(PageOnWhite, GivesThePixelsOfAPaintOverWhite)
{
    for (int width : {13, 16, 37}) {
        SCOPED_TRACE(width);
        QImage image(width, 48, QImage::Format_ARGB32);
        QRandomGenerator random(7);
        const QRgb kinds[] = {0u, 0xFF102030u, 0x00FFFFFFu, 0x80FF8040u};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < width; ++x) {
                const int kind = (y + (x == (y * 7) % width ? 1 : 0)) % 4;
                const bool blank = (y >= 20 && y < 24) || y >= 44;
                image.setPixel(x, y, blank ? (x % 3 ? 0u : 0x00FFFFFFu) : y < 20 ? kinds[kind] : random.generate());
            }
        }
        expectAsPaintedOverWhite(image);
    }
}

TEST(PageOnWhite, ARenderedPageGivesThePixelsOfAPaintOverWhite)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("page.pdf"));
    ASSERT_TRUE(PdfFixture::write(path, 1));
    QPdfDocument document;
    ASSERT_EQ(document.load(path), QPdfDocument::Error::None);
    const QImage page = document.render(0, QSize(301, 425));
    ASSERT_EQ(page.format(), QImage::Format_ARGB32);
    expectAsPaintedOverWhite(page);
}

TEST(PageOnWhite, OtherFormatsAreDrawnOnWhiteToo)
{
    QImage image(5, 3, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixel(4, 2, qRgba(0, 0, 64, 128));
    expectAsPaintedOverWhite(image);
}
