#include "mainwindow/TreePageListRows.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

// A page text row keeps its text apart from its mark, but reads as the two
// joined wherever the row is read, until another text is set on it.
TEST(TreePageListRows, AMarkedRowReadsAsItsMarkAndTextJoined)
{
    QTreeWidget list;
    list.setColumnCount(2);
    {
        TreePageListRows rows(&list);
        rows.addMarkedPageRow(QStringLiteral("12"), QStringLiteral("     "), QStringLiteral("page text"), 11);
        rows.addMarkedPageRow(QStringLiteral("13"), QStringLiteral("     "), QStringLiteral("next page"), 12);
        EXPECT_EQ(rows.cellTag(0, 0), 11) << "read before the rows reach the widget";
    }
    ASSERT_EQ(list.topLevelItemCount(), 2);
    QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(row->columnCount(), 2);
    EXPECT_EQ(row->text(0), QStringLiteral("12"));
    EXPECT_EQ(row->text(1), QStringLiteral("     page text"));
    EXPECT_EQ(row->data(1, Qt::EditRole).toString(), QStringLiteral("     page text"));
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("     next page"));
    EXPECT_EQ(row->data(0, TreePageListRows::TagRole).toLongLong(), 11);

    TreePageListRows(&list).setCellText(0, 1, QStringLiteral("changed"));
    EXPECT_EQ(row->text(1), QStringLiteral("changed"));
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("     next page"));
}
