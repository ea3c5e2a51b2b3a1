#pragma once
// The save that writes into the file itself, for a file that a replacement
// would change: one with more than one hard link (the other names would keep
// the old content) or one whose owner, group, ACL or extended attributes the
// saver may not give a new file (a colleague's file in a shared folder). The
// file keeps all it was besides its bytes.
//
// Its old bytes are first kept in a marked temporary beside it (made durable)
// and stay there until the new bytes are; a write that fails puts them back.
// A save killed meanwhile leaves the file old or new and that marked copy of
// the old bytes, which the start-up clean-up knows.
#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace InPlaceSave {

// Writes `bytes` into the file at `path`, open for reading as `fd` with the
// status `was`. Returns why it could not (the file then holds its old
// bytes), or an empty text.
QString write(const QString& path, int fd, const struct stat& was, const QByteArray& bytes);

} // namespace InPlaceSave
