#include "mainwindow/TreePageListRows.h"

#include "mainwindow/PageListModel.h"
#include "mainwindow/PageListWidget.h"

#include <QPersistentModelIndex>

#include <gtest/gtest.h>

namespace {

QString text(const PageListWidget& list, int row, int column, int role = Qt::DisplayRole)
{
    return list.model()->index(row, column).data(role).toString();
}

} // namespace

// A page text row keeps its text apart from its mark, but reads as the two
// joined wherever the row is read, until another text is set on it.
TEST(TreePageListRows, AMarkedRowReadsAsItsMarkAndTextJoined)
{
    PageListWidget list;
    const QString mark = QStringLiteral("     ");
    TreePageListRows rows(&list);
    rows.setRows({{QStringLiteral("12"), QStringLiteral("page text"), 11, false, mark},
                  {QStringLiteral("13"), QStringLiteral("next page"), 12, false, mark},
                  {QStringLiteral("13"), QStringLiteral("\u25B7heading"), 12, false, QString()}});
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_EQ(list.model()->rowCount(), 3);
    EXPECT_EQ(text(list, 0, 0), QStringLiteral("12"));
    EXPECT_EQ(text(list, 0, 1), QStringLiteral("     page text"));
    EXPECT_EQ(text(list, 0, 1, Qt::EditRole), QStringLiteral("     page text"));
    EXPECT_EQ(rows.cellText(0, 1), QStringLiteral("     page text"));
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("     next page"));
    EXPECT_EQ(text(list, 2, 1), QStringLiteral("\u25B7heading"));
    EXPECT_EQ(rows.cellTag(0, 0), 11);

    ASSERT_TRUE(list.model()->setData(list.model()->index(0, 1), QStringLiteral("changed")));
    EXPECT_EQ(text(list, 0, 1), QStringLiteral("changed"));
    EXPECT_EQ(text(list, 0, 1, Qt::EditRole), QStringLiteral("changed"));
    EXPECT_EQ(text(list, 0, 0), QStringLiteral("12"));
    EXPECT_EQ(text(list, 1, 1), QStringLiteral("     next page"));
    // Each cell is replaced on its own.
    ASSERT_TRUE(list.model()->setData(list.model()->index(1, 0), QStringLiteral("xiii"), Qt::DisplayRole));
    EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("xiii"));
    EXPECT_EQ(list.model()->index(1, 1).data().toString(), QStringLiteral("     next page"));
}

// Every row reads as right-aligned in column 0 with its page as tag, the
// values the list's model, the editor and the exports read; what is set on a
// row later takes their place.
TEST(TreePageListRows, EveryRowReadsItsAlignmentAndPageUntilOthersAreSet)
{
    PageListWidget list;
    TreePageListRows rows(&list);
    rows.setRows({{QStringLiteral("iv"), QStringLiteral("\u25B7heading"), 3, false, QString()},
                  {QStringLiteral("5"), QStringLiteral("text"), 4, false, QStringLiteral("     ")}});
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    const QAbstractItemModel* model = list.model();
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(model->index(i, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), right);
        EXPECT_FALSE(model->index(i, 1).data(Qt::TextAlignmentRole).isValid());
        EXPECT_EQ(model->index(i, 0).data(TreePageListRows::TagRole).toLongLong(), i + 3);
        EXPECT_FALSE(model->index(i, 1).data(TreePageListRows::TagRole).isValid());
    }
    EXPECT_EQ(text(list, 0, 0), QStringLiteral("iv"));

    list.model()->setData(model->index(1, 0), qlonglong(9), TreePageListRows::TagRole);
    list.model()->setData(model->index(1, 0), QVariant::fromValue(Qt::Alignment(Qt::AlignLeft)), Qt::TextAlignmentRole);
    EXPECT_EQ(rows.cellTag(1, 0), 9);
    EXPECT_EQ(model->index(1, 0).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignLeft);
    EXPECT_EQ(rows.cellTag(0, 0), 3);
    // A row the list does not have has no tag and no text.
    EXPECT_EQ(rows.cellTag(2, 0), -1);
    EXPECT_EQ(rows.cellTag(-1, 0), -1);
    EXPECT_TRUE(rows.cellText(2, 1).isEmpty());
    // The list is flat: no row has rows under it.
    EXPECT_FALSE(model->hasChildren(model->index(0, 0)));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
}

// A new filling replaces the rows whole: what was kept of the old rows (the
// selection, the current row, an index held on to) goes with them, and nothing
// set on an old row's cell carries over to the new row in its place.
TEST(TreePageListRows, ANewFillingLeavesNothingOfTheOldRows)
{
    PageListWidget list;
    TreePageListRows rows(&list);
    QList<PageListRow> made;
    for (int page = 0; page < 2000; ++page)
        made.append({QString::number(page + 1), QStringLiteral("text %1").arg(page), page, false, QString()});
    rows.setRows(made);
    ASSERT_EQ(rows.rowCount(), 2000);
    EXPECT_EQ(text(list, 1234, 0), QStringLiteral("1235"));
    EXPECT_EQ(text(list, 1234, 1), QStringLiteral("text 1234"));
    EXPECT_EQ(rows.cellTag(1234, 0), 1234);
    rows.setSelectedRow(1234);
    ASSERT_EQ(rows.selectedRow(), 1234);
    const QPersistentModelIndex kept = list.model()->index(1234, 0);
    list.model()->setData(list.model()->index(0, 1), QStringLiteral("set on the old row"));

    int selectionChanges = 0;
    QObject::connect(&list, &PageListWidget::rowSelectionChanged, [&] { ++selectionChanges; });
    rows.setRows({{QStringLiteral("1"), QStringLiteral("new"), 0, false, QString()}});
    EXPECT_EQ(selectionChanges, 1);
    EXPECT_EQ(rows.rowCount(), 1);
    EXPECT_FALSE(kept.isValid());
    EXPECT_EQ(rows.selectedRow(), -1);
    EXPECT_FALSE(list.currentIndex().isValid());
    EXPECT_EQ(text(list, 0, 1), QStringLiteral("new"));
    EXPECT_EQ(rows.cellTag(0, 0), 0);
    // The rows made before are the caller's still, untouched.
    EXPECT_EQ(made.at(1234).text, QStringLiteral("text 1234"));
}
