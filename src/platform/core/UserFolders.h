#pragma once
// The special folders of the user's account. Each call asks the platform
// afresh, so a test can point HOME and the XDG variables at a temporary folder.
#include <QString>

namespace UserFolders {

// The generic configuration folder (~/.config); empty when the platform names none.
QString preferences();
// The Documents folder (~/Documents unless the XDG user dirs say otherwise).
QString documents();
// The Desktop folder (~/Desktop unless the XDG user dirs say otherwise).
QString desktop();
// The user's home folder.
QString home();
// A private temporary folder of this run, created on first use, removed at exit.
// Empty when it could not be created.
QString temporary();

} // namespace UserFolders
