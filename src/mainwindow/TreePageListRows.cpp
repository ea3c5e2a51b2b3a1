#include "mainwindow/TreePageListRows.h"

#include "data/ThrottledYield.h"

#include <QTreeWidget>

namespace {

QTreeWidgetItem* itemOf(const PageListRow& row)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, row.label);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    item->setText(1, row.text);
    item->setData(0, TreePageListRows::TagRole, row.page);
    return item;
}

} // namespace

TreePageListRows::TreePageListRows(QTreeWidget* list)
    : m_list(list)
{
}

void TreePageListRows::setRows(const QList<PageListRow>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    for (const PageListRow& row : rows) {
        items.append(itemOf(row));
        ThrottledYield::yield();
    }
    if (!m_list) {
        qDeleteAll(items);
        return;
    }
    m_list->clear();
    m_list->addTopLevelItems(items);
}

int TreePageListRows::rowCount() const
{
    return m_list ? m_list->topLevelItemCount() : 0;
}

qint64 TreePageListRows::cellTag(int row, int column) const
{
    const QTreeWidgetItem* cell = m_list ? m_list->topLevelItem(row) : nullptr;
    return cell ? cell->data(column, TagRole).toLongLong() : -1;
}

int TreePageListRows::selectedRow() const
{
    if (!m_list)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.size() == 1 ? m_list->indexOfTopLevelItem(selected.first()) : -1;
}

void TreePageListRows::setSelectedRow(int row)
{
    if (!m_list)
        return;
    QTreeWidgetItem* cell = m_list->topLevelItem(row);
    if (!cell) {
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentItem(cell);
    m_list->scrollToItem(cell, QAbstractItemView::PositionAtCenter);
}
