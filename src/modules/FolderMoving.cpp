// Moving a file or a folder tree into another folder.
#include "modules/Fi_Module.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"
#include "modules/TreeCopy.h"

#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace fs = std::filesystem;

namespace Fi_Module {

namespace {

// Uses the same byte encoding of the name as Qt's file calls, so both libraries reach the same
// item.
fs::path native(const QString& path)
{
    return fs::path(QFile::encodeName(path).toStdString());
}

// Compares canonical paths, so links and ".." cannot hide that one folder lies in the other. The
// added "/" keeps "/a/bc" from counting as inside "/a/b". A path that does not exist has no
// canonical form and gives false.
bool isSameOrInside(const QString& folder, const QString& item)
{
    const QString inner = QFileInfo(folder).canonicalFilePath();
    const QString outer = QFileInfo(item).canonicalFilePath();
    return !inner.isEmpty() && !outer.isEmpty() && (inner == outer || inner.startsWith(outer + u'/'));
}

} // namespace

QString mFiMod_MoveFileOrFolderTo(const QString& item, const QString& destination)
{
    if (item.isEmpty() || destination.isEmpty())
        throw NilObjectError(QStringLiteral("No item or no destination was given to move."));
    // cleanPath drops a trailing slash, without which fileName() would be empty: "/a/b/" has to
    // give "b".
    const QFileInfo source(QDir::cleanPath(item));
    // exists() looks at a link's target, so the second test lets a broken link be moved too.
    if (!source.exists() && !source.isSymLink())
        throw IOError(QStringLiteral("\"%1\" cannot be moved: it no longer exists.").arg(item));
    if (!QFileInfo(destination).isDir())
        throw IOError(QStringLiteral("\"%1\" cannot be moved into \"%2\": that is no folder.").arg(item, destination));

    const QString name = source.fileName();
    const QString target = PathText::join(destination, name);
    const QFileInfo existing(target);
    // A broken link also holds its name. An item moved into the folder it already lies in finds
    // itself here and ends with the same message.
    if (existing.exists() || existing.isSymLink()) {
        Dialogs::instance().message(QStringLiteral("The item which has the same name exists already.\n%1\n%2")
                                        .arg(QDir(destination).absolutePath(), name));
        return {};
    }
    // A link is exempt because it moves as itself and leaves the folder it points at in place.
    if (source.isDir() && !source.isSymLink() && isSameOrInside(destination, source.filePath()))
        throw IOError(QStringLiteral("\"%1\" cannot be moved into itself.").arg(item));

    // The name may have been taken since the test above, so the rename itself must refuse to
    // replace; that case then ends in the IOError below, not in the message.
    const std::error_code error = SafeRename::renameWithoutReplacing(source.filePath(), target);
    // A rename cannot cross file systems, so this one error leads to copying instead of failure.
    if (error == std::errc::cross_device_link)
        TreeCopy::moveByCopy(native(source.filePath()), native(target));
    else if (error)
        throw IOError(QStringLiteral("\"%1\" cannot be moved into \"%2\": %3")
                          .arg(item, destination, QString::fromLocal8Bit(error.message())));
    return target;
}

} // namespace Fi_Module
