/*
 * Keeps rows, tags and choices in plain members in place of widgets. Row numbers are used
 * unchecked, so callers must pass rows that exist.
 */
#include "support/core/MemoryDataTab.h"

void MemoryPageList::addRow(const QString& column0)
{
    Row row;
    row.cells[0] = column0;
    rows.append(row);
    // The row is already in the list when the hook runs, but its second cell and tag are not yet
    // set.
    if (onRowAdded)
        onRowAdded();
}

void MemoryPageList::setCellAlignment(int row, int column, Qt::Alignment alignment)
{
    // Alignment and tag are kept for column 0 only; for column 1 they are dropped.
    if (column == 0)
        rows[row].alignment0 = alignment;
}

void MemoryPageList::setCellText(int row, int column, const QString& text)
{
    rows[row].cells[column] = text;
}

void MemoryPageList::setCellTag(int row, int column, qint64 tag)
{
    if (column == 0)
        rows[row].tag = tag;
}

qint64 MemoryPageList::cellTag(int row, int column) const
{
    return column == 0 ? rows.at(row).tag : 0;
}

QStringList MemoryPageList::describe() const
{
    // Cells "a" and "b" with tag 5 give "a|b|5".
    QStringList lines;
    for (const Row& row : rows)
        lines.append(row.cells[0] + QLatin1Char('|') + row.cells[1] + QLatin1Char('|')
                     + QString::number(row.tag));
    return lines;
}

void MemorySearchPopup::setListIndex(int row)
{
    chosen = row;
    // Counted even when `row` was already the chosen one.
    ++changes;
}

MemoryDataTab::MemoryDataTab()
    : textPopup(SearchPopup::textFixedRows())
    , numberPopup(SearchPopup::numberFixedRows())
{
}
