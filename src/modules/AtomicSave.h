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
void mWrite(const QString& path, const QByteArray& bytes);

// The same for a text, written as UTF-8.
void mWriteText(const QString& path, const QString& text);

// Saves `bytes` as a new file in `folder` under `fileName`, made unique there
// (Fi_Module::mFiMod_CreateUniqueFile), and returns its path. The name is
// taken by creating the file, so no other writer receives it; the content
// then replaces the empty file in one step. Throws IOError as mWrite does,
// and then no file is left behind.
QString mWriteNewFile(const QString& fileName, const QString& folder, const QByteArray& bytes);

// Writes all of `bytes` to the open `file`; false when it could not, with the
// reason in the file's errorString(). For a file that is new and the
// program's own, written in place.
bool writeAll(QFileDevice& file, const QByteArray& bytes);

} // namespace AtomicSave
