/*
 * Fills, reads and selects the rows of a page list through its model and selection model. The list
 * is held by a QPointer, which turns null once the widget is destroyed; from then on filling and
 * selecting do nothing, and reading answers as for an empty list.
 */
#include "mainwindow/TreePageListRows.h"

#include "mainwindow/PageListModel.h"
#include "mainwindow/PageListWidget.h"

#include <QItemSelectionModel>

#include <utility>

// The header gives the role as a plain number; if the two parted, cellTag would ask for a role the
// model has no answer to.
static_assert(TreePageListRows::TagRole == PageListModel::TagRole);

TreePageListRows::TreePageListRows(PageListWidget* list)
    : m_list(list)
{
}

void TreePageListRows::setRows(QList<PageListRow> rows)
{
    if (!m_list)
        return;
    // The selection goes first, as the list's handler sees it go; the rows'
    // replacement then drops the current row too.
    m_list->clearSelection();
    m_list->pageRows()->setRows(std::move(rows));
}

int TreePageListRows::rowCount() const
{
    return m_list ? m_list->pageRows()->rowCount() : 0;
}

qint64 TreePageListRows::cellTag(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return -1;
    // rowCount is 0 without a list, so the check above also guards this pointer.
    const PageListModel* rows = m_list->pageRows();
    return rows->data(rows->index(row, column), TagRole).toLongLong();
}

QString TreePageListRows::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount())
        return QString();
    const PageListModel* rows = m_list->pageRows();
    return rows->data(rows->index(row, column), Qt::EditRole).toString();
}

int TreePageListRows::selectedRow() const
{
    if (!m_list)
        return -1;
    // One row, whichever of its cells are selected.
    int selected = -1;
    // A selected row can come as one index per column: rows 4, 4 give 4, while rows 4, 5 give -1.
    for (const QModelIndex& cell : m_list->selectionModel()->selectedIndexes()) {
        if (selected >= 0 && cell.row() != selected)
            return -1;
        selected = cell.row();
    }
    return selected;
}

void TreePageListRows::setSelectedRow(int row)
{
    if (!m_list)
        return;
    if (row < 0 || row >= rowCount()) {
        m_list->clearSelection();
        return;
    }
    const QModelIndex cell = m_list->pageRows()->index(row, 0);
    m_list->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_list->scrollTo(cell, QAbstractItemView::PositionAtCenter);
}
