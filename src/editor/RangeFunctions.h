#pragma once
// The work of the Special popup's rows on the editor's page table, without
// any window: the contents column's undo copy, prefixes and suffixes, the
// texts and pages a range collects, and the four-digit numbers.
#include "data/EditorPageTable.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace RangeFunctions {

// The popup's rows, by their place in it.
enum Row {
    AddPrefixSuffix = 0,
    ReplaceAll = 1,
    CopyContents = 3,
    CopyRows = 4,
    DeleteContents = 6,
    AddToWholeContents = 8,
    AddToCommaParts = 9,
    ExportOddPages = 11,
    ExportEvenPages = 12,
    ExportAllPages = 13,
    ExportOutline = 14,
    FormatNumbers = 16,
    ZuParvelondeWithImages = 18,
    ZuGorvanelWithImages = 19,
    Gorvanel2WithImages = 20,
    ZuParvelondeWithoutImages = 21,
    ZuGorvanelWithoutImages = 22,
    Gorvanel2WithoutImages = 23,
    Nothing = 24,
    Undo = 26,
};

// Rows 3 and 4 change no row, so they may run while the list and the PDF
// differ in length.
bool needsMatchingPageCount(int row);
// Rows 18 to 24 end the run without saving.
bool savesAfterwards(int row);

// --- The undo copy --------------------------------------------------------
// The contents column of every row, row 0 first.
QStringList contentsColumn(const EditorPageTable& table);
// Exchanges the contents column with `backup`, so that a second exchange
// brings the contents back. False, and nothing changed, when `backup` is not
// a copy of this list: it must hold one entry per row.
bool exchangeWithBackup(EditorPageTable& table, QStringList& backup);

// --- Per row ------------------------------------------------------------
// `text` with the prefix and suffix added to the whole (mode 0) or to every
// comma-separated part, trimmed, the parts then joined with nothing between
// them (mode 1); any other mode gives the empty text.
QString addToContentsList(const QString& prefix, const QString& suffix, const QString& text, int mode);
// `text` with its first run of digits written with at least four digits
// ("12" -> "0012", "00012" -> "0012", "12345" stays); the rest unchanged.
QString formatFirstNumber(const QString& text);

// --- Over a range (0-based rows, both included, within the table) --------
// The contents of each row, one entry a row.
QStringList contentsLines(const EditorPageTable& table, qint64 first, qint64 last);
// "pdf page<TAB>book page<TAB>contents" for each row.
QStringList rowLines(const EditorPageTable& table, qint64 first, qint64 last);
// The PDF pages (1-based) of the rows that the export row collects: the odd
// ones, the even ones or all.
QList<qint64> pagesToExport(const EditorPageTable& table, qint64 first, qint64 last, int row);

} // namespace RangeFunctions
