#include "modules/AtomicSave.h"

#include "modules/InPlaceSave.h"
#include "modules/SaveStages.h"
#include "modules/SaveTemporary.h"
#include "modules/SavedFileTraits.h"
#include "modules/SystemErrorText.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// Closes `fd` when it goes out of scope.
struct Descriptor {
    int fd;
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Writes `bytes` into the open temporary and puts it in place of its target.
void writeAndCommit(SaveTemporary& temporary, const QString& path, const QByteArray& bytes)
{
    // A write that runs out of room shows at the latest when the buffer is
    // flushed, which commit() does before anything takes the old file's
    // place; a failure leaves the old file and removes the temporary one.
    QFileDevice& file = temporary.file();
    if (!writeAll(file, bytes) || file.error() != QFileDevice::NoError)
        fail(path, file.errorString());
    if (!temporary.commit())
        fail(path, temporary.errorString());
}

// Replaces the file `target`, open as `old` with the status `was`, by a new
// file that is all it was but its bytes. False, with nothing changed, when
// the saver may not make such a file (another owner or group, attributes it
// may not set): the file is then saved in place.
bool replace(const QString& path, const QString& target, int old, const struct stat& was, const QByteArray& bytes)
{
    // Readable by the saver alone until it has the file's owner and group.
    SaveTemporary temporary(target, was.st_mode & 0600);
    if (!temporary.isOpen())
        fail(path, temporary.errorString());
    if (const int error = SavedFileTraits::carryOver(old, was, temporary.file().handle())) {
        if (SavedFileTraits::mayNotGive(error))
            return false;
        fail(path, systemErrorText(error));
    }
    SaveStages::reach(SaveStages::Stage::Created);
    writeAndCommit(temporary, path, bytes);
    return true;
}

// Saves `bytes` as the new file `target`, which nothing holds yet.
void writeNew(const QString& path, const QString& target, const QByteArray& bytes)
{
    SaveTemporary temporary(target);
    if (!temporary.isOpen())
        fail(path, temporary.errorString());
    SaveStages::reach(SaveStages::Stage::Created);
    writeAndCommit(temporary, path, bytes);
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
    const Descriptor old{::open(QFile::encodeName(target).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)};
    if (old.fd < 0 && errno == ENOENT)
        return writeNew(path, target, bytes);
    struct stat was {};
    if (old.fd < 0 || ::fstat(old.fd, &was) != 0)
        fail(path, systemErrorText(errno));
    if (S_ISDIR(was.st_mode))
        fail(path, systemErrorText(EISDIR));
    if (!S_ISREG(was.st_mode))
        fail(path, QStringLiteral("it is not a regular file"));
    // Other names of the file would keep the old bytes after a replacement.
    if (was.st_nlink == 1 && replace(path, target, old.fd, was, bytes))
        return;
    if (const QString problem = InPlaceSave::write(target, old.fd, was, bytes); !problem.isEmpty())
        fail(path, problem);
}

QString mWriteNewFile(const QString& fileName, const QString& folder, const QByteArray& bytes)
{
    UniqueFileName::requireSingleComponent(fileName);
    const QString wanted = folder + QLatin1Char('/') + fileName;
    SaveTemporary temporary(wanted);
    if (!temporary.isOpen())
        fail(wanted, temporary.errorString());
    SaveStages::reach(SaveStages::Stage::Created);
    QFileDevice& file = temporary.file();
    if (!writeAll(file, bytes) || file.error() != QFileDevice::NoError)
        fail(wanted, file.errorString());
    const QString placed = temporary.commitAsNew(fileName, folder);
    if (placed.isEmpty())
        fail(wanted, temporary.errorString());
    return placed;
}

QString mCopyNewFile(const QString& source, const QString& fileName, const QString& folder)
{
    const auto cannot = [&](const QString& reason) {
        throw IOError(QStringLiteral("\"%1\" cannot be copied into \"%2\": %3").arg(source, folder, reason));
    };
    UniqueFileName::requireSingleComponent(fileName);
    const Descriptor from{::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC)};
    struct stat was {};
    if (from.fd < 0 || ::fstat(from.fd, &was) != 0)
        cannot(systemErrorText(errno));
    SaveTemporary temporary(folder + QLatin1Char('/') + fileName, was.st_mode & 0777);
    if (!temporary.isOpen())
        cannot(temporary.errorString());
    SaveStages::reach(SaveStages::Stage::Created);
    QFileDevice& file = temporary.file();
    QByteArray block(1 << 20, Qt::Uninitialized);
    qint64 copied = 0;
    for (;;) {
        const ssize_t got = ::read(from.fd, block.data(), size_t(block.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            cannot(systemErrorText(errno));
        if (got == 0)
            break;
        if (!writeAll(file, QByteArray::fromRawData(block.constData(), got)))
            cannot(file.errorString());
        copied += got;
        EventLoop::yield();
    }
    if (copied != was.st_size)
        cannot(QStringLiteral("the copy is incomplete"));
    const QString placed = temporary.commitAsNew(fileName, folder);
    if (placed.isEmpty())
        cannot(temporary.errorString());
    return placed;
}

void mWriteText(const QString& path, const QString& text)
{
    mWrite(path, text.toUtf8());
}

} // namespace AtomicSave
