#pragma once
// Small preference files of one value per line: read with any line end (LF,
// CR or CR LF), written whole through the atomic save so that a failed save
// never leaves half a file.
#include <QString>
#include <QStringList>

#include <optional>

namespace PlaceFile {

// The file's lines; nothing when it does not exist or cannot be read.
std::optional<QStringList> read(const QString& path);
// Replaces the file with `text`; an IOError when it cannot be written.
void write(const QString& path, const QString& text);

} // namespace PlaceFile
