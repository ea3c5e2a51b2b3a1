/*
 * Judges a path by its file status alone, without opening the item.
 */
#include "modules/FileKinds.h"

#include <QFile>

#include <sys/stat.h>

namespace FileKinds {

bool isRegularFile(const QString& path)
{
    struct stat status {};
    // A failed stat, as for a broken link, gives false.
    return !path.isEmpty() && ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace FileKinds
