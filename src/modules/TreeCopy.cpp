#include "modules/TreeCopy.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace TreeCopy {

namespace {

QString shown(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

[[noreturn]] void fail(const QString& what, const fs::path& path, const std::error_code& error)
{
    throw IOError(QStringLiteral("%1 \"%2\": %3").arg(what, shown(path), QString::fromLocal8Bit(error.message())));
}

void copyItem(const fs::path& from, const fs::path& to);

std::error_code lastError()
{
    return std::error_code(errno, std::generic_category());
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

// The bytes and permissions of the regular file `from` into the new file
// `to`. Written by hand rather than with std::filesystem::copy_file: where
// that falls back to a stream copy, a full disk comes back as a plain
// "Input/output error" and the user would not learn that room is missing.
std::error_code copyFileBytes(const fs::path& from, const fs::path& to)
{
    const Descriptor source{::open(from.c_str(), O_RDONLY | O_CLOEXEC)};
    struct stat status {};
    if (source.fd < 0 || ::fstat(source.fd, &status) != 0)
        return lastError();
    Descriptor target{::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, status.st_mode & 07777)};
    if (target.fd < 0)
        return lastError();
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const ssize_t got = ::read(source.fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return lastError();
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put = ::write(target.fd, buffer.data() + done, size_t(got - done));
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0)
                return lastError();
            done += put;
        }
    }
    // The mode given at creation was narrowed by the umask.
    if (::fchmod(target.fd, status.st_mode & 07777) != 0)
        return lastError();
    // Some file systems report a full disk only when the file is closed.
    const int fd = target.fd;
    target.fd = -1;
    if (::close(fd) != 0)
        return lastError();
    return {};
}

void copyFolder(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const fs::perms permissions = fs::status(from, error).permissions();
    if (error)
        fail(QStringLiteral("Cannot read"), from, error);
    // The folder is made writable for its entries to be copied in; a read-only
    // original's permissions are given to it only once it is full.
    if (!fs::create_directory(to, error))
        fail(QStringLiteral("Cannot create the folder"), to, error ? error : std::make_error_code(std::errc::file_exists));
    // Every entry is collected before any is copied.
    std::vector<fs::path> entries;
    fs::directory_iterator entry(from, error);
    for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
        entries.push_back(entry->path());
        EventLoop::yield();
    }
    if (error)
        fail(QStringLiteral("Cannot list the folder"), from, error);
    // In name order, so that a copy that stops does so at the same place each time.
    std::sort(entries.begin(), entries.end());
    for (const fs::path& child : entries) {
        copyItem(child, to / child.filename());
        EventLoop::yield();
    }
    fs::last_write_time(to, fs::last_write_time(from, error), error);
    fs::permissions(to, permissions, error);
}

void copyItem(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(from, error);
    if (error)
        fail(QStringLiteral("Cannot read"), from, error);
    if (fs::is_symlink(status)) {
        fs::copy_symlink(from, to, error);
        if (error)
            fail(QStringLiteral("Cannot copy the link"), from, error);
    } else if (fs::is_directory(status)) {
        copyFolder(from, to);
    } else if (fs::is_regular_file(status)) {
        if (const std::error_code copied = copyFileBytes(from, to))
            fail(QStringLiteral("Cannot copy the file"), from, copied);
        fs::last_write_time(to, fs::last_write_time(from, error), error);
    } else {
        fail(QStringLiteral("Cannot copy the special file"), from,
             std::make_error_code(std::errc::operation_not_supported));
    }
}

// A folder copied whole was given its original's permissions, perhaps
// read-only: its entries could then not be removed. Every folder of the
// partial copy is made the owner's to change before it goes.
void makeFoldersWritable(const fs::path& path)
{
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(path, error)))
        return;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    for (fs::directory_iterator entry(path, error); !error && entry != fs::directory_iterator();
         entry.increment(error))
        makeFoldersWritable(entry->path());
}

// Removes what a failed copy made at `to`; when that fails too, the report
// says where the partial copy is, so that the user can clear it before
// trying again.
[[noreturn]] void undoCopy(const fs::path& to, const IOError& cause)
{
    makeFoldersWritable(to);
    std::error_code error;
    fs::remove_all(to, error);
    if (!error && !fs::exists(fs::symlink_status(to, error)))
        throw cause;
    throw IOError(QStringLiteral("%1 The partial copy \"%2\" could not be removed: %3")
                      .arg(cause.reason(), shown(to), QString::fromLocal8Bit(error.message())));
}

} // namespace

void moveByCopy(const fs::path& from, const fs::path& to)
{
    std::error_code error;
    if (fs::exists(fs::symlink_status(to, error)))
        fail(QStringLiteral("Cannot move onto the existing item"), to, std::make_error_code(std::errc::file_exists));
    try {
        copyItem(from, to);
    } catch (const IOError& cause) {
        // `to` did not exist before: everything there is this copy's.
        undoCopy(to, cause);
    }
    fs::remove_all(from, error);
    if (error)
        fail(QStringLiteral("The items were copied, but the original could not be removed"), from, error);
}

} // namespace TreeCopy
