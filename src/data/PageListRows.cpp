/*
 * Builds a whole row from the virtual cell calls; the marked form joins mark and text, then takes
 * the same path.
 */
#include "data/PageListRows.h"

void PageListRows::addPageRow(const QString& label, const QString& text, qint64 pageIndex)
{
    addRow(label);
    const int row = rowCount() - 1;
    setCellAlignment(row, 0, Qt::AlignRight);
    setCellText(row, 1, text);
    setCellTag(row, 0, pageIndex);
}

void PageListRows::addMarkedPageRow(const QString& label, const QString& mark, const QString& text, qint64 pageIndex)
{
    addPageRow(label, mark + text, pageIndex);
}
