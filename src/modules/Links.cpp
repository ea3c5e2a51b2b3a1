/*
 * Makes symbolic links and tells where they lead, through QFileInfo, whose exists() follows a link
 * while isSymLink() looks at the link itself.
 */
#include "modules/Links.h"
#include "modules/UniqueFileName.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace Links {

QString makeLink(const QString& target, const QString& folder, const QString& name)
{
    const QFileInfo targetInfo(target);
    if (!targetInfo.exists())
        throw IOError(QStringLiteral("\"%1\" does not exist.").arg(target));
    // Absolute, since the system resolves a relative target from the link's own folder.
    const QByteArray pointsTo = QFile::encodeName(targetInfo.absoluteFilePath());
    const QString linkName = name.isEmpty() ? targetInfo.fileName() : name;
    return UniqueFileName::createItem(linkName, folder, [&](const QByteArray& path) {
        return ::symlink(pointsTo.constData(), path.constData());
    });
}

bool leadsTo(const QString& link, const QString& target)
{
    const QFileInfo linkInfo(link);
    if (!linkInfo.isSymLink())
        return false;
    const QString reached = linkInfo.canonicalFilePath();
    // A path that cannot be resolved is empty: without the first test, a dangling link would equal
    // a missing target.
    return !reached.isEmpty() && reached == QFileInfo(target).canonicalFilePath();
}

bool isDangling(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() && !info.exists();
}

} // namespace Links
