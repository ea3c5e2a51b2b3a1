#pragma once
// Symbolic links as the program's aliases, for callers that need the new
// link's path and the reason of a failure rather than a message box.
#include <QString>

namespace Links {

// Makes a link to the existing `target` (by its absolute path) in `folder`,
// under `name` (the target's name when empty) made unique there; the link is
// made in one step, so a name taken meanwhile is never replaced. Returns the
// link's path; throws IOError when the target is missing or the link cannot
// be made.
QString makeLink(const QString& target, const QString& folder, const QString& name = QString());

// True when `link` is a symbolic link that leads, through any number of
// links, to the same existing file as `target`.
bool leadsTo(const QString& link, const QString& target);

// True when `path` is a symbolic link whose target cannot be reached.
bool isDangling(const QString& path);

} // namespace Links
