#pragma once
// The small preference files of one value a line that windows keep in the
// preference folder: a window's place and size (left, top, width, height), a
// chosen folder, a program's path. Read with any line end (LF, CR or CR LF);
// written whole through the atomic save, each line ended by LF, so that a
// failed save never leaves half a file.
//
// A window reads its place with readNumbers and the defaults of its form:
//
//     if (const auto place = PlaceFile::readNumbers(path, {0, 0, 1000, 500}))
//         setGeometry(place->at(0), place->at(1), place->at(2), place->at(3));
//
// and writes it back with writeNumbers(path, {x(), y(), width(), height()}).
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace PlaceFile {

// The file's lines; nothing when it does not exist, is no regular file (a
// folder, a pipe, a device) or cannot be read.
std::optional<QStringList> read(const QString& path);
// Replaces the file with `text` as it stands; an IOError when it cannot be written.
void write(const QString& path, const QString& text);
// Replaces the file with `lines`, each followed by a line feed.
void writeLines(const QString& path, const QStringList& lines);

// The first `defaults.size()` lines of the file as whole numbers (see
// Numbers::readInt, so held within the range of int): a line that is missing, or does not begin with a
// number, gives the default of its place; further lines are ignored. Nothing
// when the file does not exist or cannot be read.
std::optional<QList<int>> readNumbers(const QString& path, const QList<int>& defaults);
// Replaces the file with `values`, one a line; `lineEndAfterLast` false leaves
// the last line without its line feed.
void writeNumbers(const QString& path, const QList<int>& values, bool lineEndAfterLast = true);

} // namespace PlaceFile
