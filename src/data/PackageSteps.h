#pragma once
// The steps the package operations share. Each throws IOError with a reason
// the user can read when it cannot be done.
#include "data/BookPdfEntry.h"
#include "data/PackageOperations.h"

#include <functional>

namespace PackageSteps {

// The row's package must still be a folder (not a link) and its entry, when it
// has one, an item directly inside it: an operation never reaches into another
// package or out of its own.
void requireOwnEntry(const PackageRow& row);

// Puts a book's PDF into the row's package as `request` asks
// (BookPdfEntry::place) and returns the new entry. When it is not placed,
// throws IOError with the reason, after writing "Failed: " and the reason
// into `notice` (when given) for the caller to show.
QString placeEntry(const BookPdfEntry::Request& request, QString* notice);

// Deletes the link at `path` (never anything else).
void removeLink(const QString& path);

// Runs `step`, then describes the row from what its package holds on disk
// now. An IOError the step throws marks the row with the state `failure` and
// the reason and gives Failed.
PackageOperations::Outcome run(PackageRow& row, PackageRow::State failure,
                               const std::function<void()>& step);

} // namespace PackageSteps
