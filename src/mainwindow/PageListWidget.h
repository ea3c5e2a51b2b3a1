#pragma once
// A data tab's page list: a view over the tab's rows (PageListModel), which it
// owns. Its contents column is far wider than the list, so a click on a row's
// text would scroll the page labels out of sight; rows are brought into view
// by their first column only, which keeps the labels shown while clicks, keys
// and searches still scroll the list up and down.
#include <QStringList>
#include <QTreeView>

class PageListModel;

class PageListWidget : public QTreeView {
    Q_OBJECT
public:
    explicit PageListWidget(QWidget* parent = nullptr);

    PageListModel* pageRows() const { return m_rows; }
    void setHeaderLabels(const QStringList& labels);

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The selection changed: by a click, a key, an assistive tool or the program.
    void rowSelectionChanged();

protected:
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;

private:
    PageListModel* m_rows;
};
