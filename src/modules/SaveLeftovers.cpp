#include "modules/SaveLeftovers.h"

#include "modules/PathText.h"
#include "modules/SaveTemporary.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SaveLeftovers {

namespace {

// An open file descriptor, closed on leaving (which lets its lock go).
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int fd;
};

bool isAbandoned(const struct stat& info)
{
    const auto age = std::chrono::seconds(std::time(nullptr) - info.st_mtim.tv_sec);
    return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && age >= kAbandonedAfter;
}

// Removes the marked file at `path` when nothing shows it still in use.
bool removeIfAbandoned(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    const Descriptor file(::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat opened {};
    if (file.fd < 0 || ::fstat(file.fd, &opened) != 0 || !isAbandoned(opened))
        return false;
    // A writer holds the lock for as long as it writes, however slowly.
    if (::flock(file.fd, LOCK_EX | LOCK_NB) != 0)
        return false;
    // The name must still lead to the file that was looked at.
    struct stat named {};
    if (::lstat(name.constData(), &named) != 0 || named.st_dev != opened.st_dev || named.st_ino != opened.st_ino)
        return false;
    return ::unlink(name.constData()) == 0;
}

} // namespace

int removeIn(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names) {
        if (SaveTemporary::carriesMark(name) && removeIfAbandoned(PathText::join(folder, name)))
            ++removed;
    }
    return removed;
}

} // namespace SaveLeftovers
