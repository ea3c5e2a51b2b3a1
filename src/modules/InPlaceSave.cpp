#include "modules/InPlaceSave.h"

#include "modules/SaveStages.h"
#include "modules/SaveTemporary.h"
#include "modules/SystemErrorText.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace InPlaceSave {

namespace {

// Reads the whole of the open file `fd`; false with errno.
bool readAll(int fd, const struct stat& was, QByteArray& bytes)
{
    bytes.resize(was.st_size);
    qsizetype done = 0;
    for (;;) {
        if (done == bytes.size())
            bytes.resize(bytes.size() + 4096); // grown since its status was taken
        const ssize_t got = ::pread(fd, bytes.data() + done, size_t(bytes.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    return true;
}

// Makes the file open for writing as `fd` hold exactly `bytes`; false with errno.
bool writeOver(int fd, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t put = ::pwrite(fd, bytes.constData() + done, size_t(bytes.size() - done), done);
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        done += put;
    }
    return ::ftruncate(fd, bytes.size()) == 0;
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

// The save, up to the new bytes made durable; the copy of the old ones goes
// when it returns.
QString writeKeepingCopy(const QString& path, int fd, const struct stat& was, const QByteArray& bytes)
{
    QByteArray old;
    if (!readAll(fd, was, old))
        return systemErrorText(errno);
    // The copy is the saver's alone: it is no one else's business.
    SaveTemporary copy(path, 0600 & was.st_mode);
    if (!copy.isOpen())
        return copy.errorString();
    QFileDevice& copyFile = copy.file();
    if (copyFile.write(old) != old.size() || !copyFile.flush())
        return copyFile.errorString();
    if (::fdatasync(copyFile.handle()) != 0)
        return systemErrorText(errno);
    SaveStages::reach(SaveStages::Stage::Created);

    const Descriptor file{::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW)};
    struct stat now {};
    if (file.fd < 0 || ::fstat(file.fd, &now) != 0)
        return systemErrorText(errno);
    if (now.st_dev != was.st_dev || now.st_ino != was.st_ino)
        return QStringLiteral("another file took its name during the save");
    if (!writeOver(file.fd, bytes)) {
        const int error = errno;
        // The blocks the old bytes filled are still the file's: they fit.
        writeOver(file.fd, old);
        return systemErrorText(error);
    }
    SaveStages::reach(SaveStages::Stage::Written);
    if (::fsync(file.fd) != 0) {
        const int error = errno;
        writeOver(file.fd, old);
        return systemErrorText(error);
    }
    SaveStages::reach(SaveStages::Stage::Synced);
    return QString();
}

} // namespace

QString write(const QString& path, int fd, const struct stat& was, const QByteArray& bytes)
{
    const QString problem = writeKeepingCopy(path, fd, was, bytes);
    if (problem.isEmpty())
        SaveStages::reach(SaveStages::Stage::Placed);
    return problem;
}

} // namespace InPlaceSave
