#pragma once
// Pouring a text into the contents column, one line per row from a chosen
// row downward, and shifting the book pages down from a row.
#include <QString>
#include <QStringList>

namespace ListPaste {

// The paste modes, in the order of the paste menu.
enum Mode { Overwrite = 0, Before = 1, After = 2 };

// The text cut at every line end (CR LF, LF or CR): n line ends give n + 1
// pieces, so a final line end gives an empty last piece. No text, no piece.
QStringList pieces(const QString& text);

// A cell after a piece is written into it by `mode`.
QString pasted(const QString& cell, const QString& piece, Mode mode);

struct Outcome {
    int rowsWritten = 0;
    // Some text did not fit below the last row: a piece beyond it is not empty.
    bool textLeftOver = false;
};

// Writes `pieces` into `column` from row `firstRow` on, one per row, while
// rows last; the column keeps its length.
Outcome paste(QStringList& column, int firstRow, const QStringList& pieces, Mode mode);

// Moves the book pages from `row` on one row down: `row` is left empty and
// the last row's book page drops off. False, with nothing changed, when `row`
// is the last row or outside the column.
bool shiftDown(QStringList& bookPages, int row);

} // namespace ListPaste
