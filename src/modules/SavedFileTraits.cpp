#include "modules/SavedFileTraits.h"

#include <QByteArray>
#include <QList>

#include <cerrno>
#include <sys/xattr.h>
#include <unistd.h>

namespace SavedFileTraits {

namespace {

// The names of the extended attributes of `fd`, or false with errno. A file
// system that has none gives an empty list.
bool attributeNames(int fd, QList<QByteArray>& names)
{
    names.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(fd, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        QByteArray list(size, '\0');
        const ssize_t got = ::flistxattr(fd, list.data(), list.size());
        if (got < 0 && errno == ERANGE)
            continue; // grown meanwhile
        if (got < 0)
            return false;
        list.truncate(got);
        for (const QByteArray& name : list.split('\0'))
            if (!name.isEmpty())
                names.append(name);
        return true;
    }
}

bool attributeValue(int fd, const QByteArray& name, QByteArray& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(fd, name.constData(), nullptr, 0);
        if (size < 0)
            return false;
        value.resize(size);
        const ssize_t got = ::fgetxattr(fd, name.constData(), value.data(), value.size());
        if (got < 0 && errno == ERANGE)
            continue;
        if (got < 0)
            return false;
        value.truncate(got);
        return true;
    }
}

// The extended attributes of `from` onto `to`, and none besides: a folder's
// default ACL, inherited by the new file, goes when the saved file had none.
int copyAttributes(int from, int to)
{
    QList<QByteArray> wanted;
    QList<QByteArray> present;
    if (!attributeNames(from, wanted) || !attributeNames(to, present))
        return errno;
    for (const QByteArray& name : std::as_const(present))
        if (!wanted.contains(name) && ::fremovexattr(to, name.constData()) != 0 && errno != ENODATA)
            return errno;
    QByteArray value;
    for (const QByteArray& name : std::as_const(wanted)) {
        if (!attributeValue(from, name, value)) {
            if (errno == ENODATA)
                continue; // removed meanwhile
            return errno;
        }
        if (::fsetxattr(to, name.constData(), value.constData(), value.size(), 0) != 0)
            return errno;
    }
    return 0;
}

} // namespace

int carryOver(int from, const struct stat& was, int to)
{
    if (::fchown(to, was.st_uid, was.st_gid) != 0)
        return errno;
    if (const int error = copyAttributes(from, to))
        return error;
    // Last: a change of owner drops the set-user and set-group bits, and the
    // ACL's mask follows the mode's group bits.
    if (::fchmod(to, was.st_mode & 07777) != 0)
        return errno;
    return 0;
}

bool mayNotGive(int error)
{
    return error == EPERM || error == EACCES || error == ENOTSUP || error == EOPNOTSUPP;
}

} // namespace SavedFileTraits
