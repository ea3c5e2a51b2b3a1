#pragma once
// What the exports for the sibling products (ZuParvelonde, ZuGorvanel,
// Gorvanel2) are given, and how they read the editor's cells: the editor's
// page table, the data's PDF, the range of rows, whether page files are
// wanted, and where to report progress.
#include "data/EditorPageTable.h"

#include <QString>

#include <functional>

// Called with a value out of a maximum as an export goes on; the editor's
// progress bar shows it. A maximum of 0 asks for a busy bar.
using ExportProgress = std::function<void(qint64 value, qint64 maximum)>;

struct SiblingExportJob {
    // The job takes the table's rows as they stand now: the export yields to
    // the event loop as it goes, and what the user does to the list meanwhile
    // (or closing the editor) must not change or pull away the rows it writes.
    explicit SiblingExportJob(const EditorPageTable& table)
        : rows(table.rows()) {}

    QList<EditorPageTable::Row> rows;  // the editor's whole list, row 0 first
    QString pdf;               // the data's PDF (absolute path, any alias resolved)
    qint64 firstRow = 0;       // 0-based, both ends included
    qint64 lastRow = -1;
    bool withPageImages = true;
    ExportProgress progress;   // may be empty
    QString prefFolder;        // the program's preference folder; empty for the default settings

    // True when the range is a non-empty run of rows of the list; otherwise
    // the user is told and the export must not start.
    bool rangeIsInList() const;
    // The PDF's file name ("Book.pdf").
    QString pdfFileName() const;
    int rowCount() const { return int(rows.size()); }
    // The cells of `row`: the PDF page (row 0 is page 1) and the book page as
    // the whole numbers they begin with, the contents as they stand.
    qint64 pdfPageNumber(qint64 row) const { return row + 1; }
    qint64 bookNumber(qint64 row) const;
    QString contents(qint64 row) const { return rows.at(row).contents; }
};

namespace ExportCells {

// The whole number a cell's text begins with; 0 when it begins with none
// (a Roman numeral, an empty label). "2/15" gives 2.
qint64 wholeNumber(const QString& cell);
// `number` written with at least `digits` digits, leading zeros added; a
// longer number keeps all its digits, a negative one its sign in front.
QString padded(qint64 number, int digits);
// The "0000" form of the page numbers in the exported files.
inline QString fourDigits(qint64 number) { return padded(number, 4); }
// The text with its accents folded and in capitals: the form of a search key.
QString searchKey(const QString& text);

// A name that comes from the data (a category, a name made from the PDF's
// name) as one path component that is no hidden file: "/", NUL and leading
// dots become "_" and an empty name "_", so that it can never name another
// folder (".." gives "__").
QString safeComponent(const QString& name);
// The PDF's file name with its first ".pdf", in any case, taken out.
QString nameWithoutPdf(const QString& pdfFileName);

} // namespace ExportCells
