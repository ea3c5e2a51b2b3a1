#pragma once
// The package manager's list as a Qt item model: one PackageRow per package,
// five columns. It alone turns a row's kind and state into the texts the user
// sees (Alias/エイリアス, linked/あり, ...); the rest of the code compares the
// enums.
//
//   column 0  "PKG Name"          the package folder's name
//   column 1  "PDF file"          the kind of its PDF entry
//   column 2  "State"             an alias's state or a failure; its tool tip
//                                 says why the last operation failed
//   column 3  "PDF file name"     the entry's name, "--" when there is none
//   column 4  "Folder/Directory"  the folder holding the package
//
// Columns 0, 2 and 3 carry the package folder, the original and the entry
// under TagRole.
#include "data/PackageRow.h"

#include <QAbstractTableModel>
#include <QList>

class PackageTable : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { NameColumn, KindColumn, StateColumn, PdfNameColumn, FolderColumn, ColumnCount };
    // The role under which columns 0, 2 and 3 carry their paths.
    static constexpr int TagRole = Qt::UserRole;

    explicit PackageTable(QObject* parent = nullptr);

    int rowCount() const { return int(m_rows.size()); }
    // Row `index`; an empty row outside the table.
    PackageRow row(int index) const;
    const QList<PackageRow>& rows() const { return m_rows; }

    // Replaces every row.
    void setRows(QList<PackageRow> rows);
    // Replaces row `index` (an operation's result); ignored outside the table.
    void setRow(int index, const PackageRow& row);

    // The text `row` shows in `column`.
    static QString text(const PackageRow& row, int column);
    static QString kindText(PackageRow::Kind kind);
    static QString stateText(PackageRow::State state);

    // --- Qt item model ----------------------------------------------------
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<PackageRow> m_rows;
};
