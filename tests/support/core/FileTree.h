#pragma once
// Folder trees written and read back in one call, for tests that move, link
// or archive files. A tree is a map from a path relative to its root ("a/b.txt")
// to what is there: a file's contents, "<dir>" for an empty folder, or
// "-> target" for a symbolic link.
#include <QByteArray>
#include <QMap>
#include <QString>

namespace FileTree {

using Tree = QMap<QString, QByteArray>;

inline const QByteArray kFolder = QByteArrayLiteral("<dir>");

// Writes `tree` below `root`, making the folders on the way; false on a failure.
bool write(const QString& root, const Tree& tree);
// Everything below `root`, hidden entries included; links are not followed.
// Folders appear only when they are empty.
Tree read(const QString& root);

} // namespace FileTree
