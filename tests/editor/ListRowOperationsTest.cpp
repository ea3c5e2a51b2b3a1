/*
 * Checks cutting, pasting and shifting on an EditorPageTable, where a paste may touch only the
 * contents and a shift only the book pages. Each table test fills one stored column with known
 * texts and the other with "-", runs the operation, then reads the columns back. A write that
 * strays into the wrong column shows up as a changed "-".
 */
#include "editor/ListRowOperations.h"

#include "data/EditorPageTable.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace ListRowOperations;

namespace {

// A table whose column `column` holds `texts`, the other stored column "-".
void fill(EditorPageTable& table, const QStringList& texts, int column = EditorPageTable::ContentsColumn)
{
    QList<EditorPageTable::Row> rows;
    for (const QString& text : texts) {
        // A Row takes the book page first and the contents second, so the side on which the text
        // goes decides the column.
        if (column == EditorPageTable::ContentsColumn)
            rows.append({QStringLiteral("-"), text});
        else
            rows.append({text, QStringLiteral("-")});
    }
    // The new rows replace the old ones, which lets a test fill the same table a second time with
    // fewer rows.
    table.setRows(rows);
}

QStringList column(const EditorPageTable& table, int column)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.text(row, column));
    return texts;
}

} // namespace

TEST(ListRowOperations, PiecesAreCutAtEveryKindOfLineEnd)
{
    EXPECT_EQ(pieces("a\nb\nc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(pieces("a\r\nb\rc"), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(pieces("a\nb\n"), (QStringList{"a", "b", ""}));
    EXPECT_EQ(pieces("\n"), (QStringList{"", ""}));
    EXPECT_EQ(pieces(""), QStringList());
}

TEST(ListRowOperations, PasteModesWriteInPlaceBeforeOrAfterTheContentsOnly)
{
    const struct {
        PasteMode mode;
        QStringList expected;
    } cases[] = {
        {Overwrite, {"x0", "a", "b", "", "x4"}},
        {Before, {"x0", "ax1", "bx2", "x3", "x4"}},
        {After, {"x0", "x1a", "x2b", "x3", "x4"}},
    };
    for (const auto& c : cases) {
        EditorPageTable table;
        fill(table, {"x0", "x1", "x2", "x3", "x4"});
        // The spy is attached after fill(), so a signal it records can only come from the paste.
        QSignalSpy edited(&table, &EditorPageTable::rowsEdited);
        const PasteOutcome outcome = paste(table, 1, pieces("a\nb\n"), c.mode);
        EXPECT_EQ(column(table, EditorPageTable::ContentsColumn), c.expected) << c.mode;
        EXPECT_EQ(column(table, EditorPageTable::BookPageColumn), QStringList(5, "-"));
        EXPECT_EQ(outcome.rowsWritten, 3);
        EXPECT_FALSE(outcome.textLeftOver);
        EXPECT_FALSE(edited.isEmpty()) << "a paste is a change of the data";
    }
}

TEST(ListRowOperations, TextBeyondTheLastRowIsReportedUnlessOnlyEmptyPiecesRemain)
{
    const struct {
        const char* text;
        bool leftOver;
    } cases[] = {
        {"a\nb", true},          // one real piece dropped is still text lost
        {"a\nb\nc", true},
        {"a\n", false},          // only the empty piece after the final line end
        {"a\n\n\n", false},
        {"a\n\nz", true},
    };
    for (const auto& c : cases) {
        EditorPageTable table;
        fill(table, {"x0", "x1"});
        // Row 1 is the last row, so one piece fits. "a\n\n\n" leaves three empty pieces, which
        // lose nothing; "a\n\nz" leaves "" and "z", and the "z" counts as lost text.
        const PasteOutcome outcome = paste(table, 1, pieces(c.text), Overwrite);
        EXPECT_EQ(column(table, EditorPageTable::ContentsColumn), (QStringList{"x0", "a"})) << c.text;
        EXPECT_EQ(outcome.rowsWritten, 1) << c.text;
        EXPECT_EQ(outcome.textLeftOver, c.leftOver) << c.text;
    }
}

TEST(ListRowOperations, PasteWithoutStartRowOrTextWritesNothing)
{
    EditorPageTable table;
    fill(table, {"x0", "x1"});
    // A start row of -1 means that no row is chosen; nothing is written even though there is a
    // piece to paste.
    EXPECT_EQ(paste(table, -1, {"a"}, Overwrite).rowsWritten, 0);
    EXPECT_EQ(paste(table, 0, pieces(""), Overwrite).rowsWritten, 0);
    EXPECT_EQ(column(table, EditorPageTable::ContentsColumn), (QStringList{"x0", "x1"}));
}

TEST(ListRowOperations, ShiftDownLeavesTheRowEmptyAndDropsTheLastBookPage)
{
    EditorPageTable table;
    fill(table, {"8", "9", "10", "11", "12"}, EditorPageTable::BookPageColumn);
    EXPECT_TRUE(shiftBookPagesDown(table, 2));
    EXPECT_EQ(column(table, EditorPageTable::BookPageColumn), (QStringList{"8", "9", "", "10", "11"}));
    EXPECT_EQ(column(table, EditorPageTable::ContentsColumn), QStringList(5, "-"));
    // The shift adds no row to make room: "12" is lost and the table keeps its length.
    EXPECT_EQ(table.rowCount(), 5);

    fill(table, {"1", "2"}, EditorPageTable::BookPageColumn);
    // The last row, a negative row and a row past the end are all refused with false, and the book
    // pages stay as they were.
    EXPECT_FALSE(shiftBookPagesDown(table, 1));
    EXPECT_FALSE(shiftBookPagesDown(table, -1));
    EXPECT_FALSE(shiftBookPagesDown(table, 5));
    EXPECT_EQ(column(table, EditorPageTable::BookPageColumn), (QStringList{"1", "2"}));
}
