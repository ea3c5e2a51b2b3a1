#include "mainwindow/TreePageListRows.h"

#include "data/ThrottledYield.h"

#include <QTreeWidget>

namespace {

// A row of the page list. A book's list holds tens of thousands of rows, so
// what every row has alike is answered by the row rather than stored in it as
// item data: column 0's right alignment and its tag (the page). A page text
// row's column 1 shows a mark in front of a page text, the text kept as
// given (sharing the data's copy) and joined to the mark only when the row is
// read. Whatever is set on one of these later replaces it.
class PageRow : public QTreeWidgetItem {
public:
    explicit PageRow(const PageListRow& row)
        : m_page(row.page)
        , m_mark(row.mark)
        , m_text(row.mark.isEmpty() ? QString() : row.text)
        , m_joined(!row.mark.isEmpty())
    {
        QTreeWidgetItem::setData(0, Qt::DisplayRole, row.label);
        // The row has its two columns, as one given its text has.
        QTreeWidgetItem::setData(1, Qt::DisplayRole, m_joined ? QString() : row.text);
    }

    QVariant data(int column, int role) const override
    {
        if (column == 0 && role == Qt::TextAlignmentRole && m_aligned)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (column == 0 && role == TreePageListRows::TagRole && m_tagged)
            return QVariant(qlonglong(m_page));
        if (column == 1 && m_joined && isText(role))
            return QVariant(m_mark + m_text);
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && role == Qt::TextAlignmentRole)
            m_aligned = false;
        if (column == 0 && role == TreePageListRows::TagRole)
            m_tagged = false;
        if (column == 1 && m_joined && isText(role)) {
            m_joined = false;
            m_mark.clear();
            m_text.clear();
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    static bool isText(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }

    qint64 m_page;
    QString m_mark;
    QString m_text;
    bool m_joined;
    bool m_aligned = true;
    bool m_tagged = true;
};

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
        items.append(new PageRow(row));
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
