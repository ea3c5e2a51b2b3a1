#include "mainwindow/TreePageListRows.h"

#include <QTreeWidget>

TreePageListRows::TreePageListRows(QTreeWidget* list)
    : m_list(list)
{
}

TreePageListRows::~TreePageListRows()
{
    flush();
}

void TreePageListRows::flush()
{
    if (m_pending.isEmpty())
        return;
    if (m_list)
        m_list->addTopLevelItems(m_pending);
    else
        qDeleteAll(m_pending);
    m_pending.clear();
}

QTreeWidgetItem* TreePageListRows::item(int row) const
{
    const int shown = m_list ? m_list->topLevelItemCount() : 0;
    if (row < 0)
        return nullptr;
    if (row < shown)
        return m_list->topLevelItem(row);
    return m_pending.value(row - shown, nullptr);
}

void TreePageListRows::deleteAllRows()
{
    qDeleteAll(m_pending);
    m_pending.clear();
    if (m_list)
        m_list->clear();
}

void TreePageListRows::addRow(const QString& column0)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, column0);
    m_pending.append(row);
}

int TreePageListRows::rowCount() const
{
    return (m_list ? m_list->topLevelItemCount() : 0) + int(m_pending.size());
}

void TreePageListRows::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    if (QTreeWidgetItem* cell = item(row))
        cell->setTextAlignment(column, alignment | Qt::AlignVCenter);
}

void TreePageListRows::setCellText(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* cell = item(row))
        cell->setText(column, text);
}

void TreePageListRows::setCellTag(int row, int column, qint64 tag)
{
    if (QTreeWidgetItem* cell = item(row))
        cell->setData(column, TagRole, tag);
}

qint64 TreePageListRows::cellTag(int row, int column) const
{
    const QTreeWidgetItem* cell = item(row);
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
    flush();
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

void TreePageListRows::addPageRow(const QString& label, const QString& text, qint64 pageIndex)
{
    auto* row = new QTreeWidgetItem;
    row->setText(0, label);
    row->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(1, text);
    row->setData(0, TagRole, pageIndex);
    m_pending.append(row);
}
