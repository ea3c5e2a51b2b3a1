/*
 * Turns package rows into the cells of the package list and checks them in two steps, with rows
 * built in memory and no package on disk. PackageTable::text gives the words of one cell from a
 * row alone, so the first test needs no model object. The second test fills a table and reads it
 * as a view does, through headings, display text, tags and tool tips. It then replaces one row and
 * watches the signal that makes a view redraw it.
 */
#include "data/PackageTable.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using Kind = PackageRow::Kind;
using State = PackageRow::State;

TEST(PackageTable, ShowsEachKindAndStateInTheListsOwnWords)
{
    struct Case {
        Kind kind;
        State state;
        QString pdfName;
        QStringList shown;   // columns 1 to 3
    };
    const Case cases[] = {
        {Kind::Alias, State::Linked, "A.pdf", {"Alias/エイリアス", "linked/あり", "A.pdf"}},
        {Kind::Alias, State::Unlinked, "A.pdf", {"Alias/エイリアス", "unlinked/なし", "A.pdf"}},
        {Kind::Copy, State::Blank, "C.pdf", {"Copy/コピー", "", "C.pdf"}},
        {Kind::None, State::Blank, "", {"None/なし", "", "--"}},
        {Kind::Error, State::Unreadable, "", {"error", "unreadable/読み込み不可", "--"}},
        {Kind::Error, State::Blank, "", {"error", "", "d"}},
        {Kind::Alias, State::LinkedFailed, "A.pdf", {"Alias/エイリアス", "linkedに失敗", "A.pdf"}},
        {Kind::None, State::LinkFailed, "", {"None/なし", "linkに失敗", "--"}},
        {Kind::Alias, State::CopyFailed, "A.pdf", {"Alias/エイリアス", "copyに失敗", "A.pdf"}},
        {Kind::Copy, State::RemoveFailed, "C.pdf", {"Copy/コピー", "removeに失敗", "C.pdf"}},
    };
    // Without a PDF name the name column shows "--", except for an error with a blank state, which
    // shows "d". The failure states change only the State cell and leave the kind and the name as
    // they were.
    for (const Case& c : cases) {
        PackageRow row;
        row.name = QStringLiteral("Book.pkg");
        row.kind = c.kind;
        row.state = c.state;
        row.pdfName = c.pdfName;
        row.folder = QStringLiteral("Shelf");
        const QStringList shown{PackageTable::text(row, PackageTable::KindColumn),
                                PackageTable::text(row, PackageTable::StateColumn),
                                PackageTable::text(row, PackageTable::PdfNameColumn)};
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(PackageTable::text(row, PackageTable::NameColumn), "Book.pkg");
        EXPECT_EQ(PackageTable::text(row, PackageTable::FolderColumn), "Shelf");
    }
}

TEST(PackageTable, GivesTheRowsTagsAndTheFailureReasonToTheView)
{
    PackageTable table;
    PackageRow row;
    row.name = QStringLiteral("Book.pkg");
    row.package = QStringLiteral("/lib/Book.pkg");
    row.original = QStringLiteral("/books/Book.pdf");
    row.entry = QStringLiteral("/lib/Book.pkg/Book.pdf");
    // The second row is a default one, so valid rows are 0 and 1, and row 2, used at the end, is
    // the first one outside.
    table.setRows({row, PackageRow()});
    ASSERT_EQ(table.rowCount(QModelIndex()), 2);
    ASSERT_EQ(table.columnCount(), 5);
    QStringList headings;
    for (int column = 0; column < table.columnCount(); ++column)
        headings << table.headerData(column, Qt::Horizontal).toString();
    EXPECT_EQ(headings, (QStringList{"PKG Name", "PDF file", "State", "PDF file name", "Folder/Directory"}));
    // Tags carry full paths where the cells show short words: the package under its name, the
    // original under State and the entry under the PDF's name. The other two columns have none.
    const auto tag = [&](int column) { return table.index(0, column).data(PackageTable::TagRole).toString(); };
    EXPECT_EQ((QStringList{tag(0), tag(1), tag(2), tag(3), tag(4)}),
              (QStringList{row.package, "", row.original, row.entry, ""}));
    EXPECT_FALSE(table.index(0, 2).data(Qt::ToolTipRole).isValid()) << "no failure, no tool tip";

    QSignalSpy changed(&table, &QAbstractItemModel::dataChanged);
    row.state = State::LinkFailed;
    row.problem = QStringLiteral("the folder is read-only");
    table.setRow(0, row);
    // One signal must span the whole row, columns 0 to 4, because a new row can change any of its
    // cells.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex(), table.index(0, 0));
    EXPECT_EQ(changed[0][1].toModelIndex(), table.index(0, 4));
    EXPECT_EQ(table.index(0, 2).data().toString(), "linkに失敗");
    EXPECT_EQ(table.index(0, 2).data(Qt::ToolTipRole).toString(), row.problem);
    EXPECT_FALSE(table.index(0, 1).data(Qt::ToolTipRole).isValid()) << "only the State cell explains";
    table.setRow(2, row);
    EXPECT_EQ(changed.size(), 1) << "a row outside the table is ignored";
    EXPECT_EQ(table.row(0), row);
}
