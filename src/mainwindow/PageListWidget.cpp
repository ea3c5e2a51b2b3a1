#include "mainwindow/PageListWidget.h"

#include "mainwindow/PageListModel.h"
#include "platform/ElidingItemDelegate.h"

PageListWidget::PageListWidget(QWidget* parent)
    : QTreeView(parent)
    , m_rows(new PageListModel(this))
{
    setModel(m_rows);
    // Every row is one line of text in the list's font: the view need not
    // measure each of a book's thousands of rows to lay them out.
    setUniformRowHeights(true);
    // A row of any length is drawn cut to its cell: the model keeps its whole text.
    setItemDelegate(new ElidingItemDelegate(this));
}

void PageListWidget::setHeaderLabels(const QStringList& labels)
{
    m_rows->setHeaderLabels(labels);
}

void PageListWidget::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTreeView::scrollTo(index.siblingAtColumn(0), hint);
}

void PageListWidget::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    emit rowSelectionChanged();
}
