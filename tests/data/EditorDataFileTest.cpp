// Data.txt as the editor writes and reads it.
#include "data/EditorDataFile.h"
#include "data/EditorPageTable.h"
#include "platform/core/Errors.h"
#include "support/core/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened from passing as an empty one, which is a valid
    // result in these tests.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QStringList describe(const EditorPageTable& table)
{
    // Each row becomes "page|book page|contents", with the page taken from column 0, so one
    // comparison covers numbering and text.
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row)
        rows << table.text(row, 0) + u'|' + table.bookPage(row) + u'|' + table.contents(row);
    return rows;
}

class EditorDataFileTest : public ::testing::Test {
protected:
    QString file() const { return temp.filePath(QStringLiteral("Data.txt")); }
    QTemporaryDir temp;
};

} // namespace

TEST_F(EditorDataFileTest, WritesBookPageTabContentsAndLfPerRow)
{
    EditorPageTable table;
    table.resetToPages(3);
    table.setText(0, 1, QStringLiteral("i"));
    table.setText(0, 2, QStringLiteral("<<Préface>>"));
    table.setText(2, 2, QStringLiteral("漢字 tail "));
    EditorDataFile::write(file(), table);
    // The untouched middle row is still written as a lone TAB, and the space at the end of the
    // last row is kept. Dropping either would shift pages or change text.
    EXPECT_EQ(readBytes(file()), QByteArray("i\t<<Pr\xC3\xA9" "face>>\n\t\n\t\xE6\xBC\xA2\xE5\xAD\x97 tail \n"));

    table.resetToPages(2);
    EditorDataFile::write(file(), table);
    EXPECT_EQ(readBytes(file()), QByteArray("\t\n\t\n")); // a new data: one TAB per page

    table.clear();
    EditorDataFile::write(file(), table);
    EXPECT_EQ(readBytes(file()), QByteArray()); // an empty list: an empty file
}

TEST_F(EditorDataFileTest, ReadsAnyLineEndsSkipsLinesWithoutTabAndDropsExtraFields)
{
    const QByteArray text = "ii\t\r\n"          // book page only
                            "no tab here\n"     // skipped: takes no page
                            "\tx\r"             // contents only
                            "3\ta\tb\tc\n"      // fields after the second ignored
                            "\xEF\xBB\xBF\n"    // not a byte-order mark here: no TAB, skipped
                            "4\tlast";          // no final line end
    // The mark put in front of the text is dropped, so the first book page reads "ii". The same
    // three bytes further down are ordinary text.
    ASSERT_TRUE(writeBytes(file(), "\xEF\xBB\xBF" + text));
    EditorPageTable table;
    EXPECT_FALSE(EditorDataFile::read(file(), table).invalidUtf8);
    // Six lines give four rows numbered 1 to 4 without a gap, because a skipped line takes no
    // number. A lone CR ends a line just as LF and CRLF do.
    EXPECT_EQ(describe(table), (QStringList{"1|ii|", "2||x", "3|3|a", "4|4|last"}));

    // The next save writes the file without the skipped lines.
    EditorDataFile::write(file(), table);
    EXPECT_EQ(readBytes(file()), QByteArray("ii\t\n\tx\n3\ta\n4\tlast\n"));
}

TEST_F(EditorDataFileTest, WhatIsWrittenReadsBackTheSame)
{
    EditorPageTable table;
    // Rows 0 and 2 stay empty on purpose: blank pages must survive the round trip, or later rows
    // would move up.
    table.resetToPages(4);
    table.setText(1, 1, QStringLiteral("xii"));
    table.setText(1, 2, QStringLiteral("</Names/_/Abel/> <<Chapter>>"));
    table.setText(3, 2, QStringLiteral(" spaces kept "));
    EditorDataFile::write(file(), table);

    EditorPageTable again;
    EditorDataFile::read(file(), again);
    EXPECT_EQ(describe(again), describe(table));
}

TEST_F(EditorDataFileTest, AFailedSaveLeavesTheOldFileAndAFailedReadTheTable)
{
    ASSERT_TRUE(writeBytes(file(), "old\tcontents\n"));
    EditorPageTable table;
    table.resetToPages(1);
    table.setText(0, 2, QStringLiteral("a new text longer than the disk has room for"));
    {
        // Eight bytes are fewer than the new text needs, so the write fails partway. The limit
        // lasts only for this block.
        const FileSizeLimit fullDisk(8);
        EXPECT_THROW(EditorDataFile::write(file(), table), IOError);
    }
    // The old bytes must be whole, so a save may not cut the existing file short before the new
    // contents are complete.
    EXPECT_EQ(readBytes(file()), QByteArray("old\tcontents\n"));

    EXPECT_THROW(EditorDataFile::read(temp.filePath(QStringLiteral("missing.txt")), table), IOError);
    EXPECT_THROW(EditorDataFile::read(temp.path(), table), IOError); // a folder
    // Neither failed read may clear the table first: its single row is still there.
    EXPECT_EQ(table.rowCount(), 1);
}

TEST_F(EditorDataFileTest, BytesThatAreNotUtf8AreReportedAndReadAsReplacementMarks)
{
    // One damaged line among whole ones: the rest reads as it is.
    ASSERT_TRUE(writeBytes(file(), "1\tcaf\xE9\n2\tok\n3\t\xC3\n"));
    EditorPageTable table;
    EXPECT_TRUE(EditorDataFile::read(file(), table).invalidUtf8);
    // The damage is reported by the flag and not by an exception. The byte C3 opens a two-byte
    // sequence, yet the LF after it still ends the line, so the damage never spreads to another
    // row.
    EXPECT_EQ(describe(table), (QStringList{"1|1|caf\uFFFD", "2|2|ok", "3|3|\uFFFD"}));
}
