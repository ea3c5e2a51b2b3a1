/*
 * Holds the operations that the editor applies to a range of table rows, along with the rules on
 * which of them need a matching page count or a save. Most of them only read the table and return
 * new lists or text; exchangeWithBackup() is the one that changes it. Row ranges include both
 * ends, count from 0 and must lie inside the table.
 */
#include "editor/RangeFunctions.h"

#include "editor/EntryAdditions.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

#include <QRegularExpression>

namespace RangeFunctions {

bool needsMatchingPageCount(int row)
{
    return row != CopyContents && row != CopyRows;
}

bool savesAfterwards(int row)
{
    // Relies on the numeric order of the row values: those from ZuParvelondeWithImages to Nothing
    // do not save, so a new value placed between them will not either.
    return row < ZuParvelondeWithImages || row > Nothing;
}

QStringList contentsColumn(const EditorPageTable& table)
{
    QStringList column;
    column.reserve(table.rowCount());
    for (const EditorPageTable::Row& row : table.rows())
        column.append(row.contents);
    return column;
}

bool exchangeWithBackup(EditorPageTable& table, QStringList& backup)
{
    // A backup of another length no longer matches the rows, so nothing is touched.
    if (backup.isEmpty() || backup.size() != table.rowCount())
        return false;
    // Copied before the loop overwrites the column; the swap then makes it the new backup, so a
    // second call undoes the first.
    QStringList current = contentsColumn(table);
    for (int row = 0; row < table.rowCount(); ++row)
        table.setText(row, EditorPageTable::ContentsColumn, backup.at(row));
    backup.swap(current);
    return true;
}

QString addToContentsList(const QString& prefix, const QString& suffix, const QString& text, int mode)
{
    if (mode == EntryAdditions::WholeItem)
        return EntryAdditions::mAdd(prefix, suffix, text);
    if (mode != EntryAdditions::CommaItems)
        return QString();
    QString joined;
    // "a, b" is handled as "a" and "b". Empty text still gives one empty part, and the results are
    // joined without a comma.
    for (const QString& part : text.split(QLatin1Char(','))) {
        joined += EntryAdditions::mAdd(prefix, suffix, part.trimmed());
        EventLoop::yield();
    }
    return joined;
}

QString formatFirstNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    const QRegularExpressionMatch match = digits.match(text);
    if (!match.hasMatch())
        return text;
    // Worked on as digits, not as a number, so that a run too long for any
    // integer keeps its value instead of being cut to the largest one.
    QString number = match.captured();
    // Stops at one digit, so "000" shrinks to "0" and is then padded to "0000".
    while (number.size() > 1 && number.front() == QLatin1Char('0'))
        number.remove(0, 1);
    // Pads but never cuts: "p. 7" becomes "p. 0007", and "0012345" becomes "12345".
    number = number.rightJustified(4, QLatin1Char('0'));
    QString result = text;
    return result.replace(match.capturedStart(), match.capturedLength(), number);
}

QStringList contentsLines(const EditorPageTable& table, qint64 first, qint64 last)
{
    QStringList lines;
    // A first row beyond the last gives an empty list.
    for (qint64 row = first; row <= last; ++row)
        lines.append(table.contents(int(row)));
    return lines;
}

QStringList rowLines(const EditorPageTable& table, qint64 first, qint64 last)
{
    QStringList lines;
    for (qint64 row = first; row <= last; ++row) {
        const int r = int(row);
        lines.append(table.text(r, EditorPageTable::PdfPageColumn) + QLatin1Char('\t') + table.bookPage(r)
                     + QLatin1Char('\t') + table.contents(r));
    }
    return lines;
}

QList<qint64> pagesToExport(const EditorPageTable& table, qint64 first, qint64 last, int row)
{
    QList<qint64> pages;
    for (qint64 r = first; r <= last; ++r) {
        const qint64 page = Numbers::readInteger(table.text(int(r), EditorPageTable::PdfPageColumn));
        // Compared with 0 rather than 1, because the remainder of a negative odd number is -1.
        const bool odd = page % 2 != 0;
        if (row == ExportAllPages || (row == ExportOddPages && odd) || (row == ExportEvenPages && !odd))
            pages.append(page);
    }
    return pages;
}

} // namespace RangeFunctions
