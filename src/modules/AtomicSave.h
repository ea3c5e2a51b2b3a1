#pragma once
// The one way the program replaces a file that holds the user's work or
// settings. The new content goes to a temporary file beside the old one (a
// SaveTemporary, carrying the program's mark) and takes its place only once
// every byte is known to be written: a full disk, a read-only folder or a
// quota leaves the old file as it was, and the caller learns why.
#include <QByteArray>
#include <QFileDevice>
#include <QString>

namespace AtomicSave {

// Replaces the file at `path` with `bytes`. Throws IOError naming the file and
// the reason when it cannot; the file at `path` is then untouched.
//
// The file keeps all it was besides its bytes: owner, group, mode, ACL and
// extended attributes, and its other hard links. Where a new file can be
// given all of these, the new content is written to a temporary that has
// them from its first byte and renamed over the file. Where it cannot (the
// saver may not give the owner or group, or the file has other hard links),
// the bytes are written into the file itself while a marked copy of the old
// bytes waits beside it (InPlaceSave). A link to the file is followed.
void mWrite(const QString& path, const QByteArray& bytes);

// The same for a text, written as UTF-8.
void mWriteText(const QString& path, const QString& text);

// Saves `bytes` as a new file in `folder` under `fileName`, made unique there
// (as Fi_Module::mFiMod_CreateUniqueFile makes it), and returns its path. The
// file comes into being whole: its marked temporary is renamed onto a name
// nobody holds, by a rename that refuses to replace. Throws IOError as mWrite
// does; a save cut short at any stage leaves only the marked temporary.
QString mWriteNewFile(const QString& fileName, const QString& folder, const QByteArray& bytes);

// The same for a copy of the file `source` (with its permissions), read and
// written a block at a time. Throws IOError naming both and the reason.
QString mCopyNewFile(const QString& source, const QString& fileName, const QString& folder);

// Writes all of `bytes` to the open `file`; false when it could not, with the
// reason in the file's errorString(). For a file that is new and the
// program's own, written in place.
bool writeAll(QFileDevice& file, const QByteArray& bytes);

} // namespace AtomicSave
