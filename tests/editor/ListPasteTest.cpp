/*
 * Checks the functions that cut text into pieces, write them into a plain string list from a start
 * row, and shift such a list down by one row. The functions change the list in place, so the tests
 * compare the whole column afterwards as well as the returned outcome.
 */
#include "editor/ListPaste.h"

#include <gtest/gtest.h>

using namespace ListPaste;

TEST(ListPaste, PiecesAreCutAtEveryKindOfLineEnd)
{
    EXPECT_EQ(pieces("a\nb\nc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(pieces("a\r\nb\rc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(pieces("a\nb\n"), (QStringList{"a", "b", ""}));
    EXPECT_EQ(pieces("\n"), (QStringList{"", ""}));
    // Empty text gives no piece at all, not one empty piece, so a paste of it has nothing to
    // write.
    EXPECT_EQ(pieces(""), QStringList());
}

TEST(ListPaste, ModesWriteInPlaceBeforeOrAfterTheCell)
{
    const struct {
        Mode mode;
        QStringList expected;
    } cases[] = {
        {Overwrite, {"x0", "a", "b", "", "x4"}},
        {Before, {"x0", "ax1", "bx2", "x3", "x4"}},
        {After, {"x0", "x1a", "x2b", "x3", "x4"}},
    };
    for (const auto& c : cases) {
        QStringList column{"x0", "x1", "x2", "x3", "x4"};
        // The three pieces "a", "b" and "" meet rows 1 to 3. Overwrite therefore blanks x3, while
        // Before and After join the empty piece to it and leave x3 as it was.
        const Outcome outcome = paste(column, 1, pieces("a\nb\n"), c.mode);
        EXPECT_EQ(column, c.expected) << c.mode;
        EXPECT_EQ(outcome.rowsWritten, 3);
        EXPECT_FALSE(outcome.textLeftOver);
    }
}

TEST(ListPaste, TextBeyondTheLastRowIsReportedUnlessOnlyEmptyPiecesRemain)
{
    const struct {
        const char* text;
        QStringList column;
        bool leftOver;
    } cases[] = {
        {"a\nb", {"x0", "a"}, true},          // one real piece dropped is still text lost
        {"a\nb\nc", {"x0", "a"}, true},
        {"a\n", {"x0", "a"}, false},          // only the empty piece after the final line end
        {"a\n\n\n", {"x0", "a"}, false},
        {"a\n\nz", {"x0", "a"}, true},
    };
    for (const auto& c : cases) {
        QStringList column{"x0", "x1"};
        const Outcome outcome = paste(column, 1, pieces(c.text), Overwrite);
        EXPECT_EQ(column, c.column) << c.text;
        EXPECT_EQ(outcome.rowsWritten, 1) << c.text;
        EXPECT_EQ(outcome.textLeftOver, c.leftOver) << c.text;
    }
}

TEST(ListPaste, NoStartRowOrNoTextWritesNothing)
{
    QStringList column{"x0", "x1"};
    EXPECT_EQ(paste(column, -1, {"a"}, Overwrite).rowsWritten, 0);
    EXPECT_EQ(paste(column, 0, pieces(""), Overwrite).rowsWritten, 0);
    EXPECT_EQ(column, (QStringList{"x0", "x1"}));
}

TEST(ListPaste, ShiftDownLeavesTheRowEmptyAndDropsTheLastBookPage)
{
    QStringList pages{"8", "9", "10", "11", "12"};
    // Row 2 is emptied, "10" and "11" move down one row and "12" falls off the end.
    EXPECT_TRUE(shiftDown(pages, 2));
    EXPECT_EQ(pages, (QStringList{"8", "9", "", "10", "11"}));

    QStringList last{"1", "2"};
    // Row 1 is the last of two, so there is no row below to take its text.
    EXPECT_FALSE(shiftDown(last, 1));
    EXPECT_FALSE(shiftDown(last, -1));
    EXPECT_FALSE(shiftDown(last, 5));
    EXPECT_EQ(last, (QStringList{"1", "2"}));
}
