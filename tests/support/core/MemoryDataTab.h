#pragma once
// An in-memory data tab for the data code: a page list, the two search popups
// with their fixed rows, a search field, the "Index" and page-size buttons and
// the settings guard.
// Tests read the recorded state back; hooks let a test act where the window's
// change handlers would.
#include "data/DataTabControls.h"
#include "data/PageListRows.h"
#include "data/SearchPopup.h"

#include <QList>
#include <QStringList>

#include <functional>

class MemoryPageList : public PageListRows {
public:
    struct Row {
        QString cells[2];
        Qt::Alignment alignment0 = Qt::AlignLeft;
        qint64 tag = 0;
    };

    void deleteAllRows() override { rows.clear(); }
    void addRow(const QString& column0) override;
    int rowCount() const override { return int(rows.size()); }
    void setCellAlignment(int row, int column, Qt::Alignment alignment) override;
    void setCellText(int row, int column, const QString& text) override;
    void setCellTag(int row, int column, qint64 tag) override;
    qint64 cellTag(int row, int column) const override;

    // "label|text|tag" per row, for comparing whole lists in one line.
    QStringList describe() const;

    QList<Row> rows;
    std::function<void()> onRowAdded; // runs after each addRow, like a yield would
};

class MemorySearchPopup : public SearchPopup {
public:
    explicit MemorySearchPopup(const QStringList& fixedRows) : rows(fixedRows) {}

    void addRow(const QString& text) override { rows.append(text); }
    int rowCount() const override { return int(rows.size()); }
    QString rowText(int row) const override { return rows.value(row); }
    int listIndex() const override { return chosen; }
    void setListIndex(int row) override;

    QStringList rows;
    int chosen = 0;
    int changes = 0; // how often the change handler would have run
};

class MemoryDataTab : public DataTabControls {
public:
    MemoryDataTab();

    PageListRows& LB() override { return list; }
    SearchPopup& SearchObjectPU() override { return textPopup; }
    SearchPopup& SearchObjectPUNum() override { return numberPopup; }
    QString searchWord() const override { return word; }
    bool showIndexPressed() const override { return showIndex; }
    void setShowIndexPressed(bool pressed) override { showIndex = pressed; }
    bool pageSizeSetting() const override { return pageSize; }
    bool protectPref() const override { return protect; }

    MemoryPageList list;
    MemorySearchPopup textPopup;
    MemorySearchPopup numberPopup;
    QString word;
    bool showIndex = false;
    bool pageSize = false;
    bool protect = false;
};
