#pragma once
// The package inventory: every package of the library with the kind and state
// of its PDF entry. A package is an item whose name ends in ".pkg" (in any
// case) and which is no link; the walk goes depth first through the library's
// folders in name order, hidden ones included, and never into a package or
// through a link, but for the library folder itself, which is followed when it
// is a link (a library moved to another disk). A package's PDF entry is the
// last of its items, in name order, that counts as its PDF (PackagePdfRule): a link
// that reaches its target is a linked alias, a link that does not (a dangling
// one) an unlinked alias, any other existing item a copy. A package folder
// that cannot be read is listed as unreadable.
#include "data/PackageRow.h"

#include <QList>
#include <QStringList>

namespace PackageInventory {

// The rows of every package below `library`, in the order of the walk; none
// when the folder is missing or empty. Items whose names are not valid UTF-8
// cannot be reached by their names and are left out; with `undecodableNames`
// given, those that could be packages, folders or PDF entries are added there
// as paths below the library (bytes that are no UTF-8 shown as U+FFFD).
QList<PackageRow> build(const QString& library, QStringList* undecodableNames = nullptr);

// Sets the row's kind, state, PDF name, original and entry from `entry`, a
// package's PDF entry as it is on disk now (empty for none). Clears the problem.
void describeEntry(PackageRow& row, const QString& entry);

// Sets the row's kind, state, PDF name, original and entry from what its
// package holds on disk now. Clears the problem, but for an unreadable package,
// whose problem says why.
void describePackage(PackageRow& row);

} // namespace PackageInventory
