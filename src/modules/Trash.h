#pragma once
// The user's trash (the freedesktop.org home trash), which also takes links
// whose target is gone: Qt's own move to the trash refuses those.
#include <QString>

namespace Trash {

// Moves the file, folder or link at `path` into the trash; false when it
// could not, and the item is then where it was.
bool moveToTrash(const QString& path);

} // namespace Trash
