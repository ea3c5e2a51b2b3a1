#pragma once
// Moving an item into a folder where items of other origins may already bear
// its name: it takes the first free form of its name there and never
// replaces anything.
#include <QString>

namespace UniqueMove {

// Moves the file or link `item` into `folder` under its name made unique
// there (as Fi_Module::mFiMod_GetUniqueFileName numbers names) and returns
// its new path. Across file systems it is copied first and removed only once
// the copy is complete. Throws IOError when it cannot be moved; the item is
// then where it was.
QString moveInto(const QString& item, const QString& folder);

} // namespace UniqueMove
