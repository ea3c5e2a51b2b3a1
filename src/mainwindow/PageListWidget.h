#pragma once
// A data tab's page list. Its contents column is far wider than the list, so a
// click on a row's text would scroll the page labels out of sight; rows are
// brought into view by their first column only, which keeps the labels shown
// while clicks, keys and searches still scroll the list up and down.
#include "platform/ElidingItemDelegate.h"

#include <QTreeWidget>

class PageListWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit PageListWidget(QWidget* parent = nullptr)
        : QTreeWidget(parent)
    {
        // Every row is one line of text in the list's font: the view need not
        // measure each of a book's thousands of rows to lay them out.
        setUniformRowHeights(true);
        // A row of any length is drawn cut to its cell: the item keeps its whole text.
        setItemDelegate(new ElidingItemDelegate(this));
    }

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
    {
        QTreeWidget::scrollTo(index.siblingAtColumn(0), hint);
    }
};
