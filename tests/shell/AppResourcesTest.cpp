/*
 * Checks that the program's pictures are loaded once and then shared, and that those read at a
 * wanted size come out at exactly that size. AppResources is tried with its own files under
 * :/pictures/, while SharedPicture and ScaledPicture get files made in a temporary directory,
 * which a test can remove or tell apart by colour. Sharing is judged by QPixmap::cacheKey, which
 * copies of one pixmap have in common and separately loaded ones do not.
 */
#include "shell/AppResources.h"
#include "shell/ScaledPicture.h"
#include "shell/SharedPicture.h"
#include "support/core/TempHome.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(AppResources, EveryPictureIsLoadedOnceAndThenShared)
{
    const struct {
        const char* name;
        QPixmap (*accessor)();
    } pictures[] = {
        {"Ostrel_Logo", AppResources::Ostrel_Logo},       {"camera", AppResources::camera},
        {"cmd_FillHeight", AppResources::cmd_FillHeight}, {"cmd_FillWidth", AppResources::cmd_FillWidth},
        {"GoBacksmall", AppResources::GoBacksmall},       {"GoForwardsmall", AppResources::GoForwardsmall},
        {"Launch22", AppResources::Launch22},             {"ParvelondeICN", AppResources::ParvelondeICN},
    };
    // Keys of the pictures seen so far, so that two accessors handing out the same picture are
    // caught.
    QList<qint64> keys;
    for (const auto& p : pictures) {
        const QPixmap first = p.accessor();
        ASSERT_FALSE(first.isNull()) << p.name;
        EXPECT_EQ(p.accessor().cacheKey(), first.cacheKey()) << p.name << ": the very same picture";
        EXPECT_FALSE(keys.contains(first.cacheKey())) << p.name;
        keys << first.cacheKey();
    }
    // The page-size button tells its state by identity, not by content.
    EXPECT_NE(AppResources::cmd_FillWidth().cacheKey(), AppResources::cmd_FillHeight().cacheKey());
}

TEST(AppResources, ThePicturesCarryTheirFileNames)
{
    for (const char* file : {"Ostrel_Logo.png", "camera.png", "cmd_FillHeight.png", "cmd_FillWidth.png",
                             "GoBack-small.png", "GoForward-small.png", "Launch-22.jpg", "ParvelondeICN.png"}) {
        AppResources::camera();   // makes sure the pictures are registered
        EXPECT_TRUE(QFile::exists(QStringLiteral(":/pictures/") + QLatin1String(file))) << file;
    }
}

TEST(SharedPicture, AMissingFileGivesNoPictureUntilItIsBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("icon.png"));
    SharedPicture slot(path);
    // A failed load must not be remembered as final, or the file saved further down would never be
    // found.
    EXPECT_TRUE(slot.picture().isNull());
    EXPECT_TRUE(slot.picture().isNull()) << "still none on the next request";

    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path));
    const QPixmap loaded = slot.picture();
    ASSERT_FALSE(loaded.isNull()) << "found on the first request after it was put back";

    // With the file gone, an equal key can come only from the pixmap the slot has kept.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(slot.picture().cacheKey(), loaded.cacheKey()) << "once loaded, never read again";
}

TEST(ScaledPicture, ReadsTheSmallestFileLargeEnoughAtTheSizeAsked)
{
    QTemporaryDir dir;
    // The same picture at two sizes, told apart by their colour.
    const QString large = dir.filePath(QStringLiteral("large.png"));
    const QString small = dir.filePath(QStringLiteral("small.png"));
    QImage image(400, 100, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(large));
    image = QImage(80, 20, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(small));
    // Listed largest first. 40 x 10 and 80 x 20 are met by the 80 x 20 file; 81 x 20 is one pixel
    // too wide for it and takes the 400 x 100 one.
    ScaledPicture picture({large, small});

    const struct {
        QSize pixels;
        QColor colour;
    } cases[] = {
        {{40, 10}, Qt::blue},    // the small file is large enough
        {{80, 20}, Qt::blue},
        {{81, 20}, Qt::red},     // wider than the small file
        {{800, 200}, Qt::red},   // larger than both: the largest, scaled up
    };
    for (const auto& c : cases) {
        const QPixmap shown = picture.picture(c.pixels);
        ASSERT_EQ(shown.size(), c.pixels);
        // Each file is one flat colour, so a single pixel from the middle tells which of them was
        // read.
        EXPECT_EQ(shown.toImage().pixelColor(c.pixels.width() / 2, c.pixels.height() / 2), c.colour)
            << c.pixels.width() << "x" << c.pixels.height();
    }
    const QPixmap first = picture.picture({40, 10});
    EXPECT_EQ(picture.picture({40, 10}).cacheKey(), first.cacheKey()) << "kept for the same size";
    EXPECT_TRUE(ScaledPicture({dir.filePath(QStringLiteral("missing.png"))}).picture({40, 10}).isNull());
    // A size without width has nothing to show and gives a null pixmap, although the files are
    // there.
    EXPECT_TRUE(picture.picture(QSize(0, 10)).isNull());
}

TEST(AppResources, TheLogoAndTheIconAreReadAtTheSizeAsked)
{
    // The sizes differ in shape too: 145 x 40 is about 3.6 to 1, 544 x 180 about 3.0 to 1. The
    // size asked wins over the picture's proportions.
    for (const QSize pixels : {QSize(145, 40), QSize(290, 80), QSize(544, 180), QSize(1088, 360)})
        EXPECT_EQ(AppResources::Ostrel_Logo(pixels).size(), pixels);
    EXPECT_EQ(AppResources::ParvelondeICN(QSize(100, 100)).size(), QSize(100, 100));
}

TEST(AppResources, TheLogoAtItsShownSizeIsTheLargerCopyScaled)
{
    // The file page shows the logo in 145 x 40 pixels, read from a copy of
    // exactly that size; it must be the very picture the twice-as-large copy
    // gives when scaled to that size.
    AppResources::camera();   // makes sure the pictures are registered
    QImageReader larger(QStringLiteral(":/pictures/Ostrel_Logo-small.png"));
    larger.setScaledSize(QSize(145, 40));
    // Images in different formats do not compare equal even when they look the same, so both sides
    // are brought to ARGB32 first.
    const QImage expected = larger.read().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(AppResources::Ostrel_Logo(QSize(145, 40)).toImage().convertToFormat(QImage::Format_ARGB32), expected);
}
