#pragma once
// A data tab's page list widget (LB) as the reading and the search see it:
// two columns, the page index as the tag of column 0 (under Qt::UserRole).
//
// A book's list holds tens of thousands of rows, and a tree widget that takes
// them one at a time redoes its layout at each; so new rows wait here and go
// into the widget together, before anything reads the list and at the latest
// when this object goes.
#include "data/PageListRows.h"

#include <QList>
#include <QPointer>

class QTreeWidget;
class QTreeWidgetItem;

class TreePageListRows : public PageListRows {
public:
    static constexpr int TagRole = 0x0100; // Qt::UserRole

    explicit TreePageListRows(QTreeWidget* list);
    ~TreePageListRows() override;
    TreePageListRows(const TreePageListRows&) = delete;
    TreePageListRows& operator=(const TreePageListRows&) = delete;

    void deleteAllRows() override;
    void addRow(const QString& column0) override;
    int rowCount() const override;
    void setCellAlignment(int row, int column, Qt::Alignment alignment) override;
    void setCellText(int row, int column, const QString& text) override;
    void setCellTag(int row, int column, qint64 tag) override;
    qint64 cellTag(int row, int column) const override;
    // The selected row; -1 for none.
    int selectedRow() const;
    // Selects `row` (-1: none), which runs the list's change handler.
    void setSelectedRow(int row);
    void addPageRow(const QString& label, const QString& text, qint64 pageIndex) override;
    void addMarkedPageRow(const QString& label, const QString& mark, const QString& text, qint64 pageIndex) override;

    // Puts the waiting rows into the widget.
    void flush();

private:
    QTreeWidgetItem* item(int row) const;

    QPointer<QTreeWidget> m_list;
    QList<QTreeWidgetItem*> m_pending;
};
