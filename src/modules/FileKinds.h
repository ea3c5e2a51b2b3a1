#pragma once
// What kind of item a path names. Only a regular file is read, copied,
// rendered or handed to an outside tool: opening a named pipe waits for a
// writer for ever, and a device may never end.
#include <QString>

namespace FileKinds {

// True when `path`, after following its links, is a regular file.
bool isRegularFile(const QString& path);

} // namespace FileKinds
