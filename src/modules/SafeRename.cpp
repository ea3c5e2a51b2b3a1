/*
 * Moves an item to a name that is free, first through the kernel's own no-replace rename, then, on
 * EINVAL alone, through a test and a plain rename.
 */
#include "modules/SafeRename.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>

namespace SafeRename {

std::error_code renameWithoutReplacing(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return {};
    // Other errors go back unchanged: a taken name gives EEXIST, which equals file_exists.
    if (errno != EINVAL)
        return std::error_code(errno, std::generic_category());
    // A file system without that kind of rename: test the name, then rename.
    const QFileInfo existing(to);
    // exists() follows links, so a dangling link needs isSymLink() to count.
    if (existing.exists() || existing.isSymLink())
        return std::make_error_code(std::errc::file_exists);
    if (::rename(source.constData(), target.constData()) == 0)
        return {};
    return std::error_code(errno, std::generic_category());
}

} // namespace SafeRename
