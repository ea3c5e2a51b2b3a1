#pragma once
// The rows of a data tab's page list, as the list's view reads them: one flat
// table of two columns, the page's book-page label (right-aligned) and the
// row's text with its mark (whole as Qt::EditRole; as Qt::DisplayRole cut to
// what a cell can show). The page a row shows is the tag of column 0 (under
// Qt::UserRole).
//
// A book's list holds tens of thousands of rows: they are kept as the reading
// made them, in one list that a filling moves in whole, and each cell is
// answered from its row when asked. A value set on a cell later replaces the
// row's own for that cell and role.
#include "data/PageListRow.h"

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <map>
#include <tuple>

class PageListModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int TagRole = Qt::UserRole;

    explicit PageListModel(QObject* parent = nullptr);

    // Replaces the rows with `rows`, which the list takes as they are.
    void setRows(QList<PageListRow> rows);
    // The columns' titles.
    void setHeaderLabels(const QStringList& labels);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    // Whether `index` is a cell of this list's rows.
    bool holds(const QModelIndex& index) const;
    // What the row itself answers for a cell; invalid where it has nothing.
    QVariant ownData(const PageListRow& row, int column, int role) const;

    QList<PageListRow> m_rows;
    QStringList m_headerLabels;
    // Values set on cells, by row, column and role (the edit role kept as
    // the display role, the one text a cell has).
    std::map<std::tuple<int, int, int>, QVariant> m_setValues;
};
