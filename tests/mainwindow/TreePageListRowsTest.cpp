#include "mainwindow/TreePageListRows.h"

#include <QTreeWidget>

#include <gtest/gtest.h>

// A page text row keeps its text apart from its mark, but reads as the two
// joined wherever the row is read, until another text is set on it.
TEST(TreePageListRows, AMarkedRowReadsAsItsMarkAndTextJoined)
{
    QTreeWidget list;
    list.setColumnCount(2);
    const QString mark = QStringLiteral("     ");
    TreePageListRows rows(&list);
    rows.setRows({{QStringLiteral("12"), QStringLiteral("page text"), 11, false, mark},
                  {QStringLiteral("13"), QStringLiteral("next page"), 12, false, mark},
                  {QStringLiteral("13"), QStringLiteral("\u25B7heading"), 12, false, QString()}});
    ASSERT_EQ(list.topLevelItemCount(), 3);
    QTreeWidgetItem* row = list.topLevelItem(0);
    EXPECT_EQ(row->text(0), QStringLiteral("12"));
    EXPECT_EQ(row->text(1), QStringLiteral("     page text"));
    EXPECT_EQ(row->data(1, Qt::EditRole).toString(), QStringLiteral("     page text"));
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("     next page"));
    EXPECT_EQ(list.topLevelItem(2)->text(1), QStringLiteral("\u25B7heading"));
    EXPECT_EQ(rows.cellTag(0, 0), 11);

    row->setText(1, QStringLiteral("changed"));
    EXPECT_EQ(row->text(1), QStringLiteral("changed"));
    EXPECT_EQ(row->text(0), QStringLiteral("12"));
    EXPECT_EQ(list.topLevelItem(1)->text(1), QStringLiteral("     next page"));
    // Each cell is replaced on its own.
    list.topLevelItem(1)->setText(0, QStringLiteral("xiii"));
    EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("xiii"));
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("     next page"));
}

// Every row reads as right-aligned in column 0 with its page as tag, the
// values the list's model, the editor and the exports read; what is set on a
// row later takes their place.
TEST(TreePageListRows, EveryRowReadsItsAlignmentAndPageUntilOthersAreSet)
{
    QTreeWidget list;
    list.setColumnCount(2);
    TreePageListRows rows(&list);
    rows.setRows({{QStringLiteral("iv"), QStringLiteral("\u25B7heading"), 3, false, QString()},
                  {QStringLiteral("5"), QStringLiteral("text"), 4, false, QStringLiteral("     ")}});
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* row = list.topLevelItem(i);
        EXPECT_EQ(row->textAlignment(0), int(right));
        EXPECT_EQ(list.model()->index(i, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
        EXPECT_FALSE(row->data(1, Qt::TextAlignmentRole).isValid());
        EXPECT_EQ(row->data(0, TreePageListRows::TagRole).toLongLong(), i + 3);
        EXPECT_FALSE(row->data(1, TreePageListRows::TagRole).isValid());
    }
    EXPECT_EQ(list.topLevelItem(0)->text(0), QStringLiteral("iv"));

    QTreeWidgetItem* row = list.topLevelItem(1);
    row->setData(0, TreePageListRows::TagRole, qlonglong(9));
    row->setTextAlignment(0, Qt::AlignLeft);
    EXPECT_EQ(rows.cellTag(1, 0), 9);
    EXPECT_EQ(row->textAlignment(0), int(Qt::AlignLeft));
    EXPECT_EQ(rows.cellTag(0, 0), 3);
}

// The rows of one filling share their memory: a row taken out of the list
// stays whole after the list drops the others and fills anew, and goes on
// its own.
TEST(TreePageListRows, ARowTakenOutOutlivesTheRowsMadeWithIt)
{
    QTreeWidget list;
    list.setColumnCount(2);
    TreePageListRows rows(&list);
    QList<PageListRow> made;
    for (int page = 0; page < 2000; ++page)
        made.append({QString::number(page + 1), QStringLiteral("text %1").arg(page), page, false, QString()});
    rows.setRows(made);
    QTreeWidgetItem* kept = list.takeTopLevelItem(1234);
    ASSERT_NE(kept, nullptr);
    rows.setRows({{QStringLiteral("1"), QStringLiteral("new"), 0, false, QString()}});
    list.clear();
    EXPECT_EQ(kept->text(0), QStringLiteral("1235"));
    EXPECT_EQ(kept->text(1), QStringLiteral("text 1234"));
    EXPECT_EQ(kept->data(0, TreePageListRows::TagRole).toLongLong(), 1234);
    delete kept;
}
