// The editor's page table: what a cell may hold, the PDF page column, and
// which calls count as changes to the data.
#include "data/EditorPageTable.h"

#include <gtest/gtest.h>

namespace {

// Exercises EditorPageTable through its own calls and through the Qt model interface, with no view
// attached. A row stores a book page and contents, while the PDF page in column 0 is worked out
// from the row's position. Text is made fit for one line of the data file on each way in, edits
// raise rowsEdited where loading stays silent, and editing in place is granted row by row.
QStringList column(const EditorPageTable& table, int c)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.text(row, c);
    return texts;
}

} // namespace

TEST(EditorPageTable, TabsAndLineEndsBecomeSpacesWhicheverWayTheyEnter)
{
    EditorPageTable table;
    table.resetToPages(2);
    table.setText(0, EditorPageTable::ContentsColumn, QStringLiteral("a\tb\r\nc\nd\re"));
    table.setData(table.index(1, EditorPageTable::BookPageColumn), QStringLiteral("ii\t"));
    table.appendRow(QStringLiteral("x\ty"), QStringLiteral("1\n2"));
    // Feeds the table its own rows plus one more: text already cleaned must pass through a second
    // time unchanged.
    table.setRows(table.rows() + QList<EditorPageTable::Row>{{QStringLiteral("\t"), QStringLiteral("\n"), false}});

    // Each character is replaced singly, so "\r\n" gives two blanks between b and c, while a lone
    // "\n" or "\r" gives one.
    EXPECT_EQ(table.contents(0), QStringLiteral("a b  c d e"));
    EXPECT_EQ(table.bookPage(1), QStringLiteral("ii "));
    EXPECT_EQ(table.bookPage(2), QStringLiteral("x y"));
    EXPECT_EQ(table.contents(2), QStringLiteral("1 2"));
    // A lone TAB becomes a blank and is not trimmed away.
    EXPECT_EQ(table.bookPage(3), QStringLiteral(" "));
}

TEST(EditorPageTable, PdfPageFollowsTheRowAndCannotBeWritten)
{
    EditorPageTable table;
    table.resetToPages(3);
    table.setText(1, EditorPageTable::ContentsColumn, QStringLiteral("middle"));
    // setText ignores this column without a word; setData refuses it by returning false, as the
    // model interface asks.
    table.setText(1, EditorPageTable::PdfPageColumn, QStringLiteral("99"));
    EXPECT_FALSE(table.setData(table.index(1, EditorPageTable::PdfPageColumn), QStringLiteral("99")));
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2", "3"}));

    // Removing the first of three rows moves "middle" up to row 0, and the numbers close up to 1
    // and 2. Inserting at 0 then pushes it back to row 1.
    table.removeRow(0);
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2"}));
    EXPECT_EQ(table.contents(0), QStringLiteral("middle"));
    table.insertRow(0);
    table.appendRow();
    EXPECT_EQ(column(table, 0), (QStringList{"1", "2", "3", "4"}));
    EXPECT_EQ(table.contents(1), QStringLiteral("middle"));
    EXPECT_EQ(table.data(table.index(3, 0)).toString(), QStringLiteral("4"));
    // A row past the end or below zero reads as an empty string, so callers need not check the
    // range first.
    EXPECT_EQ(table.text(4, 0), QString());
    EXPECT_EQ(table.text(-1, 2), QString());
}

TEST(EditorPageTable, EditingCallsSignalAChangeAndLoadingDoesNot)
{
    EditorPageTable table;
    struct {
        int n = 0;
        int count() const { return n; }
    } edited;
    // The lambda runs directly inside the call that signals, so the count is up to date on the
    // next line without an event loop.
    QObject::connect(&table, &EditorPageTable::rowsEdited, [&] { ++edited.n; });

    table.resetToPages(3);
    table.setRows({{QStringLiteral("i"), QStringLiteral("x"), false}});
    table.clear();
    EXPECT_EQ(edited.count(), 0);

    table.resetToPages(2);
    table.setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));
    EXPECT_EQ(edited.count(), 1);
    table.setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed")); // no change
    // The table has two rows, so row 5 is outside: ignored, with no signal.
    table.setText(5, EditorPageTable::ContentsColumn, QStringLiteral("outside"));
    EXPECT_EQ(edited.count(), 1);
    table.setData(table.index(1, EditorPageTable::BookPageColumn), QStringLiteral("2"));
    table.appendRow();
    table.removeLastRow();
    table.removeRow(0);
    // One from before plus one each for setData, appendRow, removeLastRow and removeRow: five,
    // with no call signalling twice.
    EXPECT_EQ(edited.count(), 5);
    table.removeRow(7); // outside: nothing removed, nothing signalled
    EXPECT_EQ(edited.count(), 5);
}

TEST(EditorPageTable, OnlyTheRowsOfANewDataAreEditableInPlace)
{
    EditorPageTable table;
    table.resetToPages(1);
    // Added to a table whose other row is editable, yet not editable itself: the permission
    // belongs to the row, not to the table.
    table.appendRow();
    const auto editable = [&](int row, int c) {
        return table.flags(table.index(row, c)).testFlag(Qt::ItemIsEditable);
    };
    EXPECT_FALSE(editable(0, 0));
    EXPECT_TRUE(editable(0, 1));
    EXPECT_TRUE(editable(0, 2));
    EXPECT_FALSE(editable(1, 1));
    EXPECT_FALSE(editable(1, 2));

    // The last field of a row is the permission: rows set with false cannot be edited in place.
    table.setRows({{QStringLiteral("i"), QStringLiteral("read"), false}});
    EXPECT_FALSE(editable(0, 2));
    EXPECT_EQ(table.headerData(0, Qt::Horizontal).toString(), QStringLiteral("PDF page"));
    EXPECT_EQ(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Book page"));
    EXPECT_EQ(table.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Contents"));
}
