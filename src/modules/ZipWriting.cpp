// A folder tree written into a new zip archive.
#include "modules/Fi_Module.h"
#include "modules/ThisAppliModule.h"
#include "modules/ZipWriter.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// The time of the link itself; QFileInfo would give its target's.
QDateTime linkModified(const QString& link)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(link).constData(), &status) != 0)
        return QDateTime::currentDateTime();
    return QDateTime::fromSecsSinceEpoch(status.st_mtim.tv_sec);
}

} // namespace

namespace ThisAppliModule {

void ZipMake(const QString& folder, const QString& archive)
{
    if (folder.isEmpty() || archive.isEmpty())
        throw NilObjectError(QStringLiteral("No folder or no archive was given to zip."));
    if (!QFileInfo(folder).isDir())
        throw IOError(QStringLiteral("\"%1\" cannot be zipped: it is no folder.").arg(folder));
    ZipWriter zip(archive);
    ZipFolder(zip, folder, QString());
    zip.close(QStringLiteral("global comment"));
}

void ZipFolder(ZipWriter& zip, const QString& folder, const QString& prefix)
{
    const QString inner = prefix + QFileInfo(folder).fileName() + u'/';
    QStringList items;
    Fi_Module::mFiMod_MakeDirFiArray(folder, items, true);   // visible items, links as themselves
    for (const QString& item : std::as_const(items)) {
        const QFileInfo info(item);
        if (info.isDir() && !info.isSymLink())
            ZipFolder(zip, item, inner);
        else
            ZipFile(zip, item, inner);
        EventLoop::yield();
    }
}

void ZipFile(ZipWriter& zip, const QString& file, const QString& prefix)
{
    const QFileInfo info(file);
    const QString entry = prefix + info.fileName();
    if (info.isSymLink()) {
        zip.addLink(entry, file, linkModified(file));
        return;
    }
    // An archive that lacks a file without saying so would be taken for a
    // whole one: a file that cannot be read stops the archive, and the
    // caller's writer, never closed, leaves no archive behind. A pipe, socket
    // or device is refused before it is opened: opening a pipe would wait for
    // a writer for ever, and a device may never end.
    if (!info.isFile())
        throw IOError(QStringLiteral("\"%1\" cannot be put in the archive: it is not a regular file. "
                                     "No archive was written.")
                          .arg(file));
    QFile data(file);
    if (!data.open(QIODevice::ReadOnly))
        throw IOError(QStringLiteral("\"%1\" cannot be put in the archive: %2. No archive was written.")
                          .arg(file, data.errorString()));
    zip.addFile(entry, file, info.lastModified());
}

} // namespace ThisAppliModule
