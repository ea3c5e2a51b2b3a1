/*
 * Cuts a text into lines and lays them over a column held as a string list. The result of pieces()
 * feeds paste(), which combines each cell with its piece through pasted(); shiftDown() works
 * separately on the book pages.
 */
#include "editor/ListPaste.h"

#include <algorithm>

namespace ListPaste {

QStringList pieces(const QString& text)
{
    if (text.isEmpty())
        return {};
    QString unified = text;
    // CR LF goes first: otherwise "a\r\nb" would become "a\r\rb" and give three pieces instead of
    // two.
    unified.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    unified.replace(u'\n', u'\r');
    return unified.split(u'\r');
}

QString pasted(const QString& cell, const QString& piece, Mode mode)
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

Outcome paste(QStringList& column, int firstRow, const QStringList& pieces, Mode mode)
{
    Outcome outcome;
    if (firstRow < 0)
        return outcome;
    qsizetype row = firstRow;
    qsizetype piece = 0;
    for (; row < column.size() && piece < pieces.size(); ++row, ++piece)
        column[row] = pasted(column[row], pieces[piece], mode);
    outcome.rowsWritten = int(piece);
    // With 5 rows, firstRow 3 and 4 pieces, rows 3 and 4 are written and pieces 2 and 3 are
    // examined here.
    outcome.textLeftOver = std::any_of(pieces.begin() + piece, pieces.end(),
                                       [](const QString& rest) { return !rest.isEmpty(); });
    return outcome;
}

bool shiftDown(QStringList& bookPages, int row)
{
    if (row < 0 || row >= bookPages.size() - 1)
        return false;
    bookPages.removeLast();
    bookPages.insert(row, QString());
    return true;
}

} // namespace ListPaste
