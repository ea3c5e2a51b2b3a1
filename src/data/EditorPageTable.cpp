/*
 * Keeps the rows of the page table in m_rows and reports every change to attached views through
 * Qt's model signals. The PDF page is never stored but worked out from the row index, so inserting
 * or removing a row also announces new text in that column for the rows after it. View edits come
 * in through setData and join setText; appendRow and removeLastRow lead to insertRow and
 * removeRow. Loading replaces all rows inside a model reset and leaves rowsEdited silent.
 */
#include "data/EditorPageTable.h"

#include <algorithm>

EditorPageTable::EditorPageTable(QObject* parent) : QAbstractTableModel(parent) {}

QString EditorPageTable::cleanCell(const QString& text)
{
    // One space stands for each such character, so the length stays the same: "a", CR, LF, "b"
    // becomes "a", two spaces, "b".
    const auto breaksTheLine = [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n'; };
    // A cell that needs no change is kept as it is, shared rather than
    // copied: a row may hold megabytes.
    if (std::none_of(text.cbegin(), text.cend(), breaksTheLine))
        return text;
    QString cleaned = text;
    for (QChar& c : cleaned) {
        if (breaksTheLine(c))
            c = u' ';
    }
    return cleaned;
}

bool EditorPageTable::isCell(int row, int column) const
{
    // m_rows is indexed only behind a bounds test, this one or the callers' own, since a QList
    // index out of range is undefined.
    return row >= 0 && row < rowCount() && column >= 0 && column < ColumnCount;
}

QString EditorPageTable::text(int row, int column) const
{
    if (!isCell(row, column))
        return {};
    switch (column) {
    case PdfPageColumn:
        return QString::number(row + 1);
    case BookPageColumn:
        return m_rows[row].bookPage;
    default:
        return m_rows[row].contents;
    }
}

void EditorPageTable::setText(int row, int column, const QString& text)
{
    if (!isCell(row, column) || column == PdfPageColumn)
        return;
    Row& target = m_rows[row];
    // A reference into m_rows: the assignment below writes the stored cell itself.
    QString& cell = column == BookPageColumn ? target.bookPage : target.contents;
    const QString cleaned = cleanCell(text);
    // Compared after cleaning, so text that differs only by a TAB where the cell holds a space
    // counts as no change.
    if (cell == cleaned)
        return;
    cell = cleaned;
    const QModelIndex at = index(row, column);
    // Views hear of the new text before rowsEdited, so a listener there finds model and views in
    // step.
    emit dataChanged(at, at, {Qt::DisplayRole, Qt::EditRole});
    emit rowsEdited();
}

void EditorPageTable::appendRow(const QString& bookPage, const QString& contents)
{
    insertRow(rowCount(), bookPage, contents);
}

void EditorPageTable::insertRow(int row, const QString& bookPage, const QString& contents)
{
    // A row out of range is moved to the nearest end: with 3 rows, -1 inserts at 0 and 9 appends
    // at 3.
    row = std::clamp(row, 0, rowCount());
    beginInsertRows(QModelIndex(), row, row);
    m_rows.insert(row, Row{cleanCell(bookPage), cleanCell(contents), false});
    endInsertRows();
    // The PDF page of every later row moved by one.
    if (row + 1 < rowCount())
        emit dataChanged(index(row + 1, PdfPageColumn), index(rowCount() - 1, PdfPageColumn));
    emit rowsEdited();
}

void EditorPageTable::removeRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    // Qt needs the begin call before m_rows changes and the end call after it, or views and
    // persistent indexes lose their place.
    beginRemoveRows(QModelIndex(), row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // Later rows moved up by one: removing row 1 of 4 makes rows 1 and 2 read "2" and "3". After
    // removing the last row there is nothing to announce.
    if (row < rowCount())
        emit dataChanged(index(row, PdfPageColumn), index(rowCount() - 1, PdfPageColumn));
    emit rowsEdited();
}

void EditorPageTable::removeLastRow()
{
    // On an empty table this passes -1, which removeRow ignores.
    removeRow(rowCount() - 1);
}

void EditorPageTable::setRows(QList<Row> rows)
{
    // The list is the function's own copy, so cleaning it leaves the caller's rows alone;
    // editableInPlace stays as given.
    for (Row& row : rows) {
        row.bookPage = cleanCell(row.bookPage);
        row.contents = cleanCell(row.contents);
    }
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void EditorPageTable::resetToPages(int pageCount)
{
    // A negative page count gives an empty table, as QList takes no negative size.
    QList<Row> rows(std::max(pageCount, 0), Row{QString(), QString(), true});
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void EditorPageTable::clear()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

int EditorPageTable::rowCount(const QModelIndex& parent) const
{
    // The table is flat: Qt asks with a valid parent for the children of a cell, and there are
    // none.
    return parent.isValid() ? 0 : rowCount();
}

int EditorPageTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant EditorPageTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !isCell(index.row(), index.column()))
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return text(index.row(), index.column());
    // The rows of a new data show their page numbers right-aligned.
    if (role == Qt::TextAlignmentRole && index.column() != ContentsColumn
        && m_rows[index.row()].editableInPlace)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

bool EditorPageTable::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !index.isValid() || index.column() == PdfPageColumn
        || !isCell(index.row(), index.column()))
        return false;
    // The result is true even when the cleaned text equals the old one and setText sends no
    // signal.
    setText(index.row(), index.column(), value.toString());
    return true;
}

Qt::ItemFlags EditorPageTable::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    // The flag only tells views whether to open an editor; setData does not test editableInPlace.
    if (index.column() != PdfPageColumn && isCell(index.row(), index.column())
        && m_rows[index.row()].editableInPlace)
        flags |= Qt::ItemIsEditable;
    return flags;
}

QVariant EditorPageTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers fall to Qt's default, which numbers sections from 1 and so agrees with the
    // PDF page.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case PdfPageColumn:
        return QStringLiteral("PDF page");
    case BookPageColumn:
        return QStringLiteral("Book page");
    case ContentsColumn:
        return QStringLiteral("Contents");
    default:
        return {};
    }
}
