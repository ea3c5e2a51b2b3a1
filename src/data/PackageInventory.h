#pragma once
// The package inventory: every package of the library with the kind and state
// of its PDF entry. A package is an item whose name ends in ".pkg" (in any
// case) and which is no link; the walk goes depth first through the library's
// folders in name order, hidden ones included, and never into a package or
// through a link. A package's PDF entry is the last of its visible items, in
// name order, whose name ends in ".pdf": a link that reaches its target is a
// linked alias, a link that does not (a dangling one) an unlinked alias, any
// other existing item a copy.
#include "data/PackageRow.h"

#include <QList>

namespace PackageInventory {

// The rows of every package below `library`, in the order of the walk; none
// when the folder is missing or empty.
QList<PackageRow> build(const QString& library);

// Sets the row's columns 1 to 3 and its original and entry from `entry`, a
// package's PDF entry as it is on disk now (empty for none). Clears the problem.
void describeEntry(PackageRow& row, const QString& entry);

// The PDF entry of `package` by the rule above; empty when it has none.
QString pdfEntryOf(const QString& package);

} // namespace PackageInventory
