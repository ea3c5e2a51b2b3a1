/*
 * Applies pasting and book-page shifting directly to the page table, cell by cell through setText.
 * paste() takes lines already cut by pieces() and uses pasted() for each new cell value;
 * shiftBookPagesDown() touches the book-page column alone.
 */
#include "editor/ListRowOperations.h"

#include "data/EditorPageTable.h"

#include <algorithm>

namespace ListRowOperations {

QStringList pieces(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString unified = text;
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    unified.replace(u'\n', u'\r');
    return unified.split(u'\r');
}

QString pasted(const QString& cell, const QString& piece, PasteMode mode)
{
    switch (mode) {
    case Before:
        return piece + cell;
    case After:
        return cell + piece;
    case Overwrite:
        break;
    }
    return piece;
}

PasteOutcome paste(EditorPageTable& table, int firstRow, const QStringList& pieces, PasteMode mode)
{
    PasteOutcome outcome;
    if (firstRow < 0)
        return outcome;
    // A firstRow past the end writes nothing, and any text in the pieces then counts as left over.
    int row = firstRow;
    qsizetype piece = 0;
    for (; row < table.rowCount() && piece < pieces.size(); ++row, ++piece)
        table.setText(row, EditorPageTable::ContentsColumn, pasted(table.contents(row), pieces[piece], mode));
    outcome.rowsWritten = int(piece);
    outcome.textLeftOver = std::any_of(pieces.begin() + piece, pieces.end(),
                                       [](const QString& rest) { return !rest.isEmpty(); });
    return outcome;
}

bool shiftBookPagesDown(EditorPageTable& table, int row)
{
    const int last = table.rowCount() - 1;
    // An empty table gives last = -1, so every row is refused here.
    if (row < 0 || row >= last)
        return false;
    // Runs from the bottom up so that each value is read before it is overwritten: 10, 11, 12
    // shifted from row 0 becomes empty, 10, 11. Going downward would copy 10 into every row.
    for (int target = last; target > row; --target)
        table.setText(target, EditorPageTable::BookPageColumn, table.bookPage(target - 1));
    table.setText(row, EditorPageTable::BookPageColumn, QString());
    return true;
}

} // namespace ListRowOperations
