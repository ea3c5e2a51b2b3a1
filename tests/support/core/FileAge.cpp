/*
 * Sets access and modification time to the same moment, counted in whole seconds: an `age` of 2
 * hours gives now less 7200.
 */
#include "support/core/FileAge.h"

#include <QFile>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace FileAge {

bool makeOld(const QString& path, std::chrono::hours age)
{
    timespec times[2] {};
    times[0].tv_sec = std::time(nullptr) - std::chrono::seconds(age).count();
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
}

} // namespace FileAge
