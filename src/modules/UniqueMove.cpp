/*
 * Moves an item into a folder under the first free form of its name. The walk in
 * UniqueFileName::take() supplies candidate paths, and the callback here tries the move itself on
 * each, so a successful rename is also what claims the name. Where a rename cannot cross file
 * systems, TreeCopy does the work.
 */
#include "modules/UniqueMove.h"
#include "modules/SafeRename.h"
#include "modules/TreeCopy.h"
#include "modules/UniqueFileName.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>

namespace UniqueMove {

namespace {

std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

QString moveInto(const QString& item, const QString& folder)
{
    const QFileInfo source(item);
    if (!source.exists() && !source.isSymLink())
        throw IOError(QStringLiteral("\"%1\" cannot be moved: it no longer exists.").arg(item));
    if (!QFileInfo(folder).isDir())
        throw IOError(QStringLiteral("\"%1\" cannot be moved into \"%2\": that is no folder.").arg(item, folder));
    QString moved;
    UniqueFileName::take(source.fileName(), folder, [&](const QString& path) {
        const std::error_code error = SafeRename::renameWithoutReplacing(source.absoluteFilePath(), path);
        if (error == std::errc::file_exists)
            return UniqueFileName::Attempt::Exists;
        if (error == std::errc::cross_device_link) {
            // moveByCopy() throws on an existing target, which would end the walk; looking first
            // lets the next name be tried.
            if (UniqueFileName::itemExists(path))
                return UniqueFileName::Attempt::Exists;
            TreeCopy::moveByCopy(native(source.absoluteFilePath()), native(path));
        } else if (error) {
            throw IOError(QStringLiteral("\"%1\" cannot be moved into \"%2\": %3")
                              .arg(item, folder, QString::fromLocal8Bit(error.message())));
        }
        // take() returns only the name, so the full path is kept here.
        moved = path;
        return UniqueFileName::Attempt::Taken;
    });
    return moved;
}

} // namespace UniqueMove
