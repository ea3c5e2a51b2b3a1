#pragma once
// A data tab's page list as the reading and the search see it. Two columns,
// "Page" and "Contents"; rows are only ever added at the end; the tag of
// column 0 holds the page index of the page the row belongs to. The main
// window implements it over its list widget; tests use an in-memory list.
#include <QString>
#include <QtGlobal>

class PageListRows {
public:
    virtual ~PageListRows() = default;

    virtual void deleteAllRows() = 0;
    // Adds a row at the end with `column0` as the text of column 0.
    virtual void addRow(const QString& column0) = 0;
    virtual int rowCount() const = 0;
    virtual void setCellAlignment(int row, int column, Qt::Alignment alignment) = 0;
    virtual void setCellText(int row, int column, const QString& text) = 0;
    virtual void setCellTag(int row, int column, qint64 tag) = 0;
    virtual qint64 cellTag(int row, int column) const = 0;

    // Adds one page-list row: the book-page label right-aligned in column 0,
    // `text` in column 1, the page index as the tag of column 0. A list widget
    // may override it to add the row in one step.
    virtual void addPageRow(const QString& label, const QString& text, qint64 pageIndex);
    // The same with `mark` shown in front of `text`. A list widget may keep
    // `text` as given, sharing the page text the data keeps, and join the two
    // only when the row is shown: a book's page texts are then held once.
    virtual void addMarkedPageRow(const QString& label, const QString& mark, const QString& text, qint64 pageIndex);
};
