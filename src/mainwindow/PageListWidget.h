#pragma once
// A data tab's page list. Its contents column is far wider than the list, so a
// click on a row's text would scroll the page labels out of sight; rows are
// brought into view by their first column only, which keeps the labels shown
// while clicks, keys and searches still scroll the list up and down.
#include <QTreeWidget>

class PageListWidget : public QTreeWidget {
    Q_OBJECT
public:
    using QTreeWidget::QTreeWidget;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override
    {
        QTreeWidget::scrollTo(index.siblingAtColumn(0), hint);
    }
};
