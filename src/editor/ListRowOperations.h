#pragma once
// Changes to the page table as a whole: pouring a text into the contents
// column, one line per row from a chosen row downward, and shifting the book
// pages down from a row. They go through the table's editing calls, so the
// data counts as changed afterwards.
#include <QString>
#include <QStringList>

class EditorPageTable;

namespace ListRowOperations {

// The paste modes, in the order of the paste menu.
enum PasteMode { Overwrite = 0, Before = 1, After = 2 };

// The text cut at every line end (CR LF, LF or CR): n line ends give n + 1
// pieces, so a final line end gives an empty last piece. No text, no piece.
QStringList pieces(const QString& text);

// A cell after a piece is written into it by `mode`.
QString pasted(const QString& cell, const QString& piece, PasteMode mode);

struct PasteOutcome {
    int rowsWritten = 0;
    // Some text did not fit below the last row: a piece beyond it is not empty.
    bool textLeftOver = false;
};

// Writes `pieces` into the contents of `table` from row `firstRow` on, one
// per row, while rows last; the table keeps its length.
PasteOutcome paste(EditorPageTable& table, int firstRow, const QStringList& pieces, PasteMode mode);

// Moves the book pages from `row` on one row down: `row` is left empty and
// the last row's book page drops off. False, with nothing changed, when `row`
// is the last row or outside the table.
bool shiftBookPagesDown(EditorPageTable& table, int row);

} // namespace ListRowOperations
