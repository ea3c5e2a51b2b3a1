/*
 * Asks Qt for the user's standard folders on each call, and keeps one temporary folder alive for
 * the whole run.
 */
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

namespace UserFolders {

QString preferences()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString home()
{
    return QDir::homePath();
}

QString temporary()
{
    // One folder per run, readable by this user only (QTemporaryDir makes it 0700).
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/parvelonde-XXXXXX"));
        // A failed folder stays in `dir`, so later calls skip creation and the last line gives
        // them an empty string too: there is one attempt per run.
        if (!dir->isValid())
            return {};
    }
    return dir->isValid() ? dir->path() : QString();
}

} // namespace UserFolders
