#include "mainwindow/TreePageListRows.h"

#include "data/ThrottledYield.h"

#include <QTreeWidget>

namespace {

// A page row whose column 1 shows a mark in front of a page text, the text
// kept as given (sharing the data's copy) and joined to the mark only when
// the row is read. A text set on the column later replaces both.
class MarkedPageRow : public QTreeWidgetItem {
public:
    MarkedPageRow(const QString& mark, const QString& text)
        : m_mark(mark)
        , m_text(text)
    {
        // The row has its two columns, as one given its text has.
        QTreeWidgetItem::setData(1, Qt::DisplayRole, QString());
    }

    QVariant data(int column, int role) const override
    {
        if (column == 1 && m_joined && (role == Qt::DisplayRole || role == Qt::EditRole))
            return QVariant(m_mark + m_text);
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 1 && (role == Qt::DisplayRole || role == Qt::EditRole) && m_joined) {
            m_joined = false;
            m_mark.clear();
            m_text.clear();
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    QString m_mark;
    QString m_text;
    bool m_joined = true;
};

QTreeWidgetItem* itemOf(const PageListRow& row)
{
    QTreeWidgetItem* item = row.mark.isEmpty() ? new QTreeWidgetItem : new MarkedPageRow(row.mark, row.text);
    item->setText(0, row.label);
    item->setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    if (row.mark.isEmpty())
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
