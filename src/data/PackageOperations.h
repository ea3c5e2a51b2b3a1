#pragma once
// The package manager's operations on one row of its list: each changes that
// package's PDF entry on disk and rewrites the row to say what is there now.
//
// Every operation makes the new entry first and takes the old one away only
// once the new one is in place and leads where it should, so a failure never
// leaves a package without the PDF entry it had. A failed operation leaves the
// package's files as they were, sets the row's state to its failure and the
// reason into the row's problem. Nothing outside the row's own
// package folder is changed, but for the receiving folder of copy to alias;
// nothing is deleted recursively, and a folder is never deleted.
#include "data/PackageRow.h"

class CaseInsensitiveDictionary;

namespace PackageOperations {

enum class Outcome {
    Passed,  // the row did not call for the operation: nothing changed
    Done,
    Failed,
};

// --- Which rows an operation takes ------------------------------------------

// Relinking by name and linking a chosen PDF: an unlinked alias, no PDF, or
// an alias whose earlier relinking failed and which is still unlinked.
bool takesLinking(const PackageRow& row);
// Alias to copy: a linked alias, or one whose earlier copy failed.
bool takesAliasToCopy(const PackageRow& row);
// Copy to alias: a copy, whatever its state.
bool takesCopyToAlias(const PackageRow& row);
// Removal: a row whose PDF entry is still there.
bool takesRemoval(const PackageRow& row);

// --- Linking ----------------------------------------------------------------

// The file name relinking looks for: the PDF entry's name, or for a package
// without PDF its name with the first ".pkg" (in any case) made ".pdf".
QString expectedPdfName(const PackageRow& row);
// The package's name less its ".pkg" ending, as the link dialog names it.
QString workingName(const QString& packageName);

// Links the package to `original` in place of its unlinked alias (or as its
// first entry). The link leads to the real file behind `original` and is
// named after it as a visible PDF entry, made unique in the package. On
// failure the row's state becomes `failure`, and "Failed: " and the reason
// go into the row's notice, for the caller to show.
Outcome linkTo(PackageRow& row, const QString& original, PackageRow::State failure);
// Looks the row's expected name up in `table` (name -> file) and links the
// package to the file found; Passed when the name is not there.
Outcome relinkByName(PackageRow& row, const CaseInsensitiveDictionary& table);

// --- Alias to copy and copy to alias -------------------------------------

// Puts a copy of the alias's original into the package in place of the alias,
// under the original's name made a visible PDF entry.
Outcome aliasToCopy(PackageRow& row);
// Makes a folder "Parvelonde-OriginalFile" (made unique) on the Desktop for
// the copies that copy to alias takes out of packages; throws IOError.
QString makeReceivingFolder();
// Links the package to `chosen` (as linkTo does), then moves its copy into
// `receivingFolder` under its name made unique there.
Outcome copyToAlias(PackageRow& row, const QString& chosen, const QString& receivingFolder);

// --- Removal ------------------------------------------------------------------

// Takes the PDF entry out of the package: an alias is deleted, a copy goes to
// the trash, a folder named like a PDF is refused.
Outcome removeEntry(PackageRow& row);

} // namespace PackageOperations
