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

// Makes a link to `target` in `package` and checks that it leads there;
// returns it. "Failed: " and the reason are shown when it cannot be made.
QString makeCheckedLink(const QString& target, const QString& package);

// Gives `path` the name `wanted` in its folder when that name is free and
// returns its path then; otherwise it keeps its name.
QString renameIfFree(const QString& path, const QString& wanted);

// Deletes the link at `path` (never anything else).
void removeLink(const QString& path);

// Runs `step`; an IOError it throws marks the row with `failureText` and the
// reason and gives Failed.
PackageOperations::Outcome run(PackageRow& row, const QString& failureText,
                               const std::function<void()>& step);

} // namespace PackageSteps
