#pragma once
// The data editor's packages on disk: making a new package from a PDF in the
// library, and finding the parts of an existing one.
//
// A package is the folder "<name>.pkg" directly in the library. The editor
// makes it with a link to the PDF's real file, named like the PDF, and its
// Data.txt of one empty row per page, as a save would write it (EditorDataFile).
#include <QString>

class EditorPageTable;

namespace EditorPackage {

struct Package {
    QString folder;    // the package folder
    QString dataFile;  // its Data.txt (which need not exist yet)
    QString pdf;       // the data's PDF, links resolved; empty when it has none
};

// The message shown when a data of that name exists already.
QString sameNameMessage();

// Why `name` cannot name a new data, or empty when it can: it must be one
// path component (not empty or blank, not "." or "..", no "/" and no NUL).
QString nameProblem(const QString& name);

// Why no new data `name` can be made in `library` now, or empty when it can:
// the name's problem, an item "<name>.pkg" already there, or an item "<name>"
// that is anything but an empty folder (only an empty folder is taken over).
QString newDataProblem(const QString& library, const QString& name);

// Makes the package of the new data `name` in `library` with a link to the
// PDF `pdf` (BookPdfEntry: a file that is no readable PDF is refused, an alias
// is followed to its book) and its Data.txt of one empty row per page, and
// fills `table` with those rows. The
// package's PDF in `made` is the book's real file. Returns an empty text and the
// package in `made`, or the message saying why not; then nothing is left
// behind in the library and `table` is as it was. An empty folder "<name>" is
// taken over and renamed, as it would have been made.
QString create(const QString& library, const QString& name, const QString& pdf, Package& made,
               EditorPageTable& table);

// The package at `folder`: its Data.txt and the last item of the folder, in
// name order, that counts as its PDF (PackagePdfRule), links resolved.
Package open(const QString& folder);

} // namespace EditorPackage
