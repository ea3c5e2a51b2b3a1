#pragma once
// A data tab's page list (LB) as the tab fills and reads it: two columns, the
// page's book-page label (right-aligned) and the row's text (whole as
// Qt::EditRole; as Qt::DisplayRole cut to what a cell can show); the page
// index that a row shows is the tag of column 0 (under Qt::UserRole). The
// rows themselves are the list's model (PageListModel).
#include "data/PageListRow.h"

#include <QList>
#include <QPointer>
#include <QString>

class PageListWidget;

class TreePageListRows {
public:
    static constexpr int TagRole = 0x0100; // Qt::UserRole

    explicit TreePageListRows(PageListWidget* list);

    // Replaces the rows with `rows`, in one go: a book's list holds tens of
    // thousands of rows. The rows move into the list as they are: a copy
    // would touch each text's memory once more, now and when `rows` is let go.
    void setRows(QList<PageListRow> rows);
    int rowCount() const;
    // The tag of a cell; -1 for a row the list does not have.
    qint64 cellTag(int row, int column) const;
    // The whole text of a cell (the list draws it cut); empty for a row the
    // list does not have.
    QString cellText(int row, int column) const;
    // The selected row; -1 for none.
    int selectedRow() const;
    // Selects `row` (-1: none), which runs the list's change handler.
    void setSelectedRow(int row);

private:
    QPointer<PageListWidget> m_list;
};
