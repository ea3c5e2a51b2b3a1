// Reading a page table or settings file line by line, whatever its line ends.
#include "data/TextLineReader.h"

#include "support/core/FileTree.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList readLines(const QByteArray& bytes)
{
    QTemporaryDir dir;
    if (!FileTree::write(dir.path(), {{QStringLiteral("Data.txt"), bytes}}))
        return {QStringLiteral("<not written>")};
    TextLineReader reader(dir.filePath(QStringLiteral("Data.txt")));
    if (!reader.open())
        return {QStringLiteral("<not opened>")};
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    return lines;
}

} // namespace

TEST(TextLineReader, SplitsAtEveryKindOfLineEnd)
{
    const struct {
        const char* what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"empty file", "", {}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR", "a\rb\r", {"a", "b"}},
        {"mixed", "a\rb\r\nc\nd", {"a", "b", "c", "d"}},
        {"empty lines", "\n\r\r\n\r", {"", "", "", ""}},
        {"CR then CR LF", "a\r\r\n", {"a", ""}},
        {"byte-order mark", "\xEF\xBB\xBFI\tx\r", {"I\tx"}},
        {"mark only at the start", "a\n\xEF\xBB\xBF" "b", {"a", QString::fromUtf8("\xEF\xBB\xBF" "b")}},
        {"damaged UTF-8", "a\xFF" "b\n\xC3\xA9", {QStringLiteral("a\uFFFDb"), QStringLiteral("\u00E9")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLines(c.bytes), c.lines) << c.what;
}

// A bad byte is counted; a replacement mark written in the text as valid
// UTF-8 is no bad byte, though both read as the same mark.
TEST(TextLineReader, CountsLinesWithBadBytesOnly)
{
    const struct {
        const char* what;
        QByteArray bytes;
        bool invalid;
        bool damaged;
    } cases[] = {
        {"valid text", "a\tb\n\xC3\xA9\n", false, false},
        {"a replacement mark in the text", "a\xEF\xBF\xBD" "b\nc\n", false, false},
        {"one bad line of two", "a\xFF\nb\n", true, false},
        {"bad lines only", "a\xFF\n\xC3\n", true, true},
        {"a NUL byte", QByteArray("a\0b\n", 4), false, true},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        ASSERT_TRUE(FileTree::write(dir.path(), {{QStringLiteral("Data.txt"), c.bytes}}));
        TextLineReader reader(dir.filePath(QStringLiteral("Data.txt")));
        ASSERT_TRUE(reader.open());
        QString line;
        while (reader.readLine(line)) {
        }
        EXPECT_EQ(reader.metInvalidUtf8(), c.invalid) << c.what;
        EXPECT_EQ(reader.looksDamaged(), c.damaged) << c.what;
    }
}

TEST(TextLineReader, KeepsLinesWholeAcrossTheBlocksItReads)
{
    // Long lines and a CR LF pair cut in two by any block boundary.
    QByteArray bytes;
    QStringList expected;
    for (int i = 0; bytes.size() < 300000; ++i) {
        const QByteArray line = QByteArray::number(i) + '\t' + QByteArray(997 + i % 7, char('a' + i % 26));
        bytes += line + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\r" : "\n");
        expected << QString::fromLatin1(line);
    }
    EXPECT_EQ(readLines(bytes), expected);

    // A CR LF pair whose CR is the last byte of a block of 64 KiB.
    const QByteArray first(64 * 1024 - 1, 'x');
    EXPECT_EQ(readLines(first + "\r\ny"), QStringList({QString::fromLatin1(first), QStringLiteral("y")}));
}

TEST(TextLineReader, ALineOfManyBlocksIsSearchedForItsEndOnlyOnce)
{
    // 16 MB on one line: searching the gathered bytes afresh, or copying
    // them, after every block of 64 KiB would go over them some 128 times.
    const QByteArray longLine(16 * 1024 * 1024, 'x');
    QByteArray bytes;
    bytes.reserve(longLine.size() + 8);
    bytes.append("a\n").append(longLine).append("\r\nb");
    const QStringList lines = readLines(bytes);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[1].size(), longLine.size());
    EXPECT_EQ(lines[2], QStringLiteral("b"));
}

TEST(TextLineReader, AVeryLongLineDecodesAsAShortOneWould)
{
    // Megabytes of two-, three- and four-byte characters after an odd number
    // of bytes, so that any cut of the line into pieces falls inside one, and
    // bytes that are no UTF-8 here and there.
    const QByteArray unit = QByteArray("\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80") + "ab";
    QByteArray line = "x";
    while (line.size() < 9 * 1024 * 1024)
        line += line.size() % 1000003 < 11 ? QByteArray("\xFF") + unit : unit;
    const QStringList lines = readLines("first\n" + line + "\nlast");
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[1] == QString::fromUtf8(line)) << "the long line differs from a decoding at once";
    EXPECT_EQ(lines[2], QStringLiteral("last"));
}

TEST(TextLineReader, AFileThatCannotBeOpenedReadsNothing)
{
    TextLineReader reader(QStringLiteral("/nonexistent/Data.txt"));
    EXPECT_FALSE(reader.open());
    QString line;
    EXPECT_FALSE(reader.readLine(line));
}
