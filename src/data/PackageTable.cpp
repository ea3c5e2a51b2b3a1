/*
 * Keeps the package manager's rows and serves them to Qt's views as a flat table. Rows come in
 * through setRows, which resets the views, or through setRow, which refreshes a single line. When
 * a view asks for a cell, data picks the row and either has text turn its enums and names into
 * what the user reads, or hands out the paths behind the cell under TagRole.
 */
#include "data/PackageTable.h"

PackageTable::PackageTable(QObject* parent) : QAbstractTableModel(parent) {}

// An index outside the list, such as -1, gives a blank row of kind None with empty paths, so the
// caller needs no range check of its own.
PackageRow PackageTable::row(int index) const
{
    return index >= 0 && index < rowCount() ? m_rows[index] : PackageRow();
}

void PackageTable::setRows(QList<PackageRow> rows)
{
    // The rows may change only between the begin and end calls; views drop their selection and
    // stored indexes on a reset.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void PackageTable::setRow(int index, const PackageRow& row)
{
    if (index < 0 || index >= rowCount())
        return;
    m_rows[index] = row;
    // The whole line is announced, because one operation can change the kind, state and PDF name
    // together. No roles are named, so tooltips and tags count as changed too.
    emit dataChanged(this->index(index, 0), this->index(index, ColumnCount - 1));
}

QString PackageTable::kindText(PackageRow::Kind kind)
{
    switch (kind) {
    case PackageRow::Kind::Alias:
        return QStringLiteral("Alias/エイリアス");
    case PackageRow::Kind::Copy:
        return QStringLiteral("Copy/コピー");
    case PackageRow::Kind::Error:
        return QStringLiteral("error");
    case PackageRow::Kind::None:
        break;
    }
    return QStringLiteral("None/なし");
}

QString PackageTable::stateText(PackageRow::State state)
{
    switch (state) {
    case PackageRow::State::Linked:
        return QStringLiteral("linked/あり");
    case PackageRow::State::Unlinked:
        return QStringLiteral("unlinked/なし");
    case PackageRow::State::Unreadable:
        return QStringLiteral("unreadable/読み込み不可");
    case PackageRow::State::LinkedFailed:
        return QStringLiteral("linkedに失敗");
    case PackageRow::State::LinkFailed:
        return QStringLiteral("linkに失敗");
    case PackageRow::State::CopyFailed:
        return QStringLiteral("copyに失敗");
    case PackageRow::State::RemoveFailed:
        return QStringLiteral("removeに失敗");
    // Blank shows an empty cell. With no default label, the compiler can warn when a new state
    // lacks its text.
    case PackageRow::State::Blank:
        break;
    }
    return QString();
}

QString PackageTable::text(const PackageRow& row, int column)
{
    switch (column) {
    case NameColumn:
        return row.name;
    case KindColumn:
        return kindText(row.kind);
    case StateColumn:
        return stateText(row.state);
    case PdfNameColumn:
        if (!row.pdfName.isEmpty())
            return row.pdfName;
        // An entry that vanished while the package was read shows "d"; a
        // package without entry, or one that cannot be read, shows "--".
        return row.kind == PackageRow::Kind::Error && row.state != PackageRow::State::Unreadable
            ? QStringLiteral("d")
            : QStringLiteral("--");
    case FolderColumn:
        return row.folder;
    default:
        return QString();
    }
}

int PackageTable::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells have no children here; answering with the row count
    // would make the table look like an endless tree.
    return parent.isValid() ? 0 : rowCount();
}

int PackageTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant PackageTable::data(const QModelIndex& index, int role) const
{
    // The row is checked against the present list, since an index kept from before a reset may
    // point past a shorter one.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const PackageRow& row = m_rows[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return text(row, index.column());
    case Qt::ToolTipRole:
        // Why an operation failed on the row, for the user who points at its state.
        if (index.column() == StateColumn && !row.problem.isEmpty())
            return row.problem;
        return {};
    // The paths a cell stands for but does not show: the package folder, the original and the
    // entry. The kind and folder columns carry none.
    case TagRole:
        switch (index.column()) {
        case NameColumn:
            return row.package;
        case StateColumn:
            return row.original;
        case PdfNameColumn:
            return row.entry;
        default:
            return {};
        }
    default:
        return {};
    }
}

QVariant PackageTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // In column order, as the section number picks the heading; a column added to ColumnCount
    // needs its heading here, or the lookup would run past the array.
    static const char* const headings[] = {"PKG Name", "PDF file", "State", "PDF file name", "Folder/Directory"};
    // Row headings and other roles go to Qt's own answer, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return QString::fromLatin1(headings[section]);
}
