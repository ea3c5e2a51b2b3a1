#include "modules/AtomicSave.h"

#include "modules/Fi_Module.h"
#include "modules/SaveTemporary.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicSave {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw IOError(QStringLiteral("The file %1 could not be saved: %2").arg(path, reason));
}

// The file a save replaces: a link keeps pointing where it did, and what it
// points at receives the new content.
QString savedFileOf(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return path;
    const QString resolved = info.canonicalFilePath();
    return resolved.isEmpty() ? info.symLinkTarget() : resolved;
}

// Whether the file exists and this user may not write it (asked with the
// rights the program runs with, as opening it for writing would).
bool isReadOnly(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    return ::faccessat(AT_FDCWD, name.constData(), F_OK, 0) == 0
        && ::faccessat(AT_FDCWD, name.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES;
}

} // namespace

bool writeAll(QFileDevice& file, const QByteArray& bytes)
{
    // A large block goes past the buffer straight to the disk, and a write
    // that runs out of room there comes back short without an error: the
    // next write brings the reason.
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

void mWrite(const QString& path, const QByteArray& bytes)
{
    if (path.isEmpty())
        throw IOError(QStringLiteral("A file could not be saved: it has no name."));
    const QString target = savedFileOf(path);
    // Renaming over a file needs only the folder's permission: a file the
    // user made read-only is refused here.
    if (isReadOnly(target))
        fail(path, QStringLiteral("the file is read-only"));
    SaveTemporary temporary(target);
    if (!temporary.isOpen())
        fail(path, temporary.errorString());
    // A write that runs out of room shows at the latest when the buffer is
    // flushed, which commit() does before anything takes the old file's
    // place; a failure leaves the old file and removes the temporary one.
    QFileDevice& file = temporary.file();
    if (!writeAll(file, bytes) || file.error() != QFileDevice::NoError)
        fail(path, file.errorString());
    if (!temporary.commit())
        fail(path, temporary.errorString());
}

QString mWriteNewFile(const QString& fileName, const QString& folder, const QByteArray& bytes)
{
    const QString target = Fi_Module::mFiMod_CreateUniqueFile(fileName, folder);
    try {
        mWrite(target, bytes);
    } catch (...) {
        QFile::remove(target);
        throw;
    }
    return target;
}

void mWriteText(const QString& path, const QString& text)
{
    mWrite(path, text.toUtf8());
}

} // namespace AtomicSave
