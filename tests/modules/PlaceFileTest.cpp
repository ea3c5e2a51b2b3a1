// The small line files that keep a window's place: what a short, damaged or
// missing file gives, and that what is written reads back.
#include "modules/PlaceFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <climits>

namespace {

QString writeRaw(const QTemporaryDir& dir, const QByteArray& bytes)
{
    const QString path = dir.filePath(QStringLiteral("Place.txt"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

} // namespace

TEST(PlaceFile, NumbersTakeTheDefaultWhereALineIsMissingOrDamaged)
{
    const QList<int> defaults{7, 8, 900, 600};
    const struct {
        QByteArray file;
        QList<int> expected;
    } cases[] = {
        {"10\n20\n300\n400\n", {10, 20, 300, 400}},
        {"10\r20\r\n300\n400", {10, 20, 300, 400}},        // any line end
        {"-5\n20\n", {-5, 20, 900, 600}},                   // short: the rest default
        {"", {7, 8, 900, 600}},                             // empty
        {"abc\n20\n\n400\nextra\n", {7, 20, 900, 400}},     // damaged and empty lines
        {"12.9\n  +3\n", {12, 3, 900, 600}},                // fractions dropped, blanks skipped
        {"99999999999\n-99999999999\n", {INT_MAX, INT_MIN, 900, 600}},  // held within int
        {"\r\r\n5\n", {7, 8, 5, 600}},                     // a CR then a CR LF: two empty lines
        {"+-3\n- 4\n.x\n", {7, 8, 900, 600}},             // a sign or a point without a digit
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const std::optional<QList<int>> read = PlaceFile::readNumbers(writeRaw(dir, c.file), defaults);
        ASSERT_TRUE(read.has_value()) << c.file.constData();
        EXPECT_EQ(*read, c.expected) << c.file.constData();
    }
}

TEST(PlaceFile, AMissingFileGivesNothingAndTheCallerKeepsItsPlace)
{
    QTemporaryDir dir;
    EXPECT_FALSE(PlaceFile::readNumbers(dir.filePath(QStringLiteral("none.txt")), {1, 2}).has_value());
    EXPECT_FALSE(PlaceFile::read(dir.filePath(QStringLiteral("none.txt"))).has_value());
    // A folder or a pipe in the file's place is no file: never opened, never waited on.
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(PlaceFile::readNumbers(pipe, {1, 2}).has_value());
    EXPECT_FALSE(PlaceFile::read(dir.path()).has_value());
}

TEST(PlaceFile, WrittenNumbersAndLinesReadBack)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Place.txt"));
    PlaceFile::writeNumbers(path, {-1200, 30, 1000, 500});
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("-1200\n30\n1000\n500\n"));
    file.close();
    EXPECT_EQ(PlaceFile::readNumbers(path, {0, 0, 0, 0}), (QList<int>{-1200, 30, 1000, 500}));

    PlaceFile::writeNumbers(path, {1, 2}, false);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("1\n2"));
    file.close();

    PlaceFile::writeLines(path, {QStringLiteral("/home/u/PDF folder")});
    EXPECT_EQ(PlaceFile::read(path)->value(0), QStringLiteral("/home/u/PDF folder"));
}
