#pragma once
// The steps the package operations share. Each throws IOError with a reason
// the user can read when it cannot be done.
#include "data/PackageOperations.h"

#include <functional>

namespace PackageSteps {

// The row's package must still be a folder (not a link) and its entry, when it
// has one, an item directly inside it: an operation never reaches into another
// package or out of its own.
void requireOwnEntry(const PackageRow& row);

// The name a link to `target` bears in a package: a visible ".pdf" entry,
// whatever the target's own name (".Book.pdf" gives "Book.pdf", "notes"
// "notes.pdf"), so that the package reads the link as its PDF.
QString entryNameFor(const QString& target);

// Makes a link in `package`, named by entryNameFor, to the real file behind
// `target` (its canonical path: never another package's alias), once `target`
// has shown itself a readable PDF, and checks that the link leads there;
// returns it. "Failed: " and the reason are shown when it cannot be made.
QString makeCheckedLink(const QString& target, const QString& package);

// Gives `path` the name `wanted` in its folder when that name is free and
// returns its path then; otherwise it keeps its name.
QString renameIfFree(const QString& path, const QString& wanted);

// Deletes the link at `path` (never anything else).
void removeLink(const QString& path);

// Runs `step`, then describes the row from what its package holds on disk
// now. An IOError the step throws marks the row with `failureText` and the
// reason and gives Failed.
PackageOperations::Outcome run(PackageRow& row, const QString& failureText,
                               const std::function<void()>& step);

} // namespace PackageSteps
