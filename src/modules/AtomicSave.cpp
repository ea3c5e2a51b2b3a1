#include "modules/AtomicSave.h"

#include "modules/Fi_Module.h"
#include "platform/core/Errors.h"

#include <QFile>

#include <QSaveFile>

namespace AtomicSave {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason)
{
    throw IOError(QStringLiteral("The file %1 could not be saved: %2").arg(path, reason));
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    // QSaveFile buffers what it is given: a full disk shows only when the
    // buffer is flushed, and commit() would still put the short temporary
    // file in the old one's place. Flush first and look at the error before
    // committing, so that a failed write never replaces anything.
    const bool written = writeAll(file, bytes) && file.flush();
    if (!written || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        fail(path, reason);
    }
    if (!file.commit())
        fail(path, file.errorString());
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
