#pragma once
// The one road by which a book's PDF enters a package, as a link or as a copy:
// the main window's choice of a missing PDF, the editor's new data (typed or
// dropped) and every package manager operation that gives a package its PDF.
//
// A file is taken only when it opens as a PDF with at least one page. A link
// leads to the real file behind the chosen one (links followed, so never to
// another package's alias) and bears a visible ".pdf" name, so that every
// window takes it as the package's PDF (PackagePdfRule): a file kept without
// that extension is taken only when it begins as a PDF. The package changes only once the new entry is
// in place: a refused file or an entry the package cannot store leaves it as
// it was, its old entry (a broken alias, say) included.
#include <QString>

#include <functional>

namespace BookPdfEntry {

// What a chosen file is as a book's PDF.
struct Book {
    QString file;     // the real file behind the chosen one (its canonical path)
    int pages = 0;    // its pages
    QString problem;  // which file and why it cannot be a book's PDF; empty when it can
};

// Looks at `chosen` as a book's PDF: missing, an alias whose original is
// gone, no regular file, or no PDF with a page is a problem.
Book examine(const QString& chosen);

// The name an entry for `chosen` bears in a package: a visible ".pdf" name,
// whatever the file's own name (".Book.pdf" gives "Book.pdf", "notes"
// "notes.pdf").
QString entryNameFor(const QString& chosen);

enum class Form { Link, Copy };

struct Request {
    QString chosen;    // the file chosen or found for the package
    QString package;   // the package folder
    Form form = Form::Link;
    // The package's old PDF entry, taken away by `retire` once the new entry
    // is in place; empty for none. `retire` throws IOError when it cannot.
    QString replacing;
    std::function<void(const QString& oldEntry)> retire;
};

enum class Outcome {
    Placed,     // the package holds the new entry
    Refused,    // the chosen file is no book's PDF: nothing changed
    NotStored,  // a PDF, but the package could not keep the entry: nothing changed
};

struct Placing {
    Outcome outcome = Outcome::Refused;
    Book book;        // what the chosen file is (its real file is known unless refused)
    QString entry;    // the new entry in the package, when placed
    QString problem;  // which file and why, when not placed
};

// Puts the book's PDF `request.chosen` into the package as the request asks.
// The new entry is made under its entryNameFor name made unique in the
// package; once the old entry has gone it takes that name when it is free.
Placing place(const Request& request);

} // namespace BookPdfEntry
