#include "modules/TreeCopy.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFile>
#include <QString>

#include <algorithm>
#include <vector>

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
        if (!fs::copy_file(from, to, fs::copy_options::none, error))
            fail(QStringLiteral("Cannot copy the file"), from, error);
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
