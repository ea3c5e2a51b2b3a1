#include "mainwindow/TreePageListRows.h"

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

void fillPageRow(QTreeWidgetItem& row, const QString& label, qint64 pageIndex)
{
    row.setText(0, label);
    row.setTextAlignment(0, Qt::AlignRight | Qt::AlignVCenter);
    row.setData(0, TreePageListRows::TagRole, pageIndex);
}

} // namespace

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
    fillPageRow(*row, label, pageIndex);
    row->setText(1, text);
    m_pending.append(row);
}

void TreePageListRows::addMarkedPageRow(const QString& label, const QString& mark, const QString& text,
                                        qint64 pageIndex)
{
    auto* row = new MarkedPageRow(mark, text);
    fillPageRow(*row, label, pageIndex);
    m_pending.append(row);
}
