#include "modules/Trash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <filesystem>
#include <fcntl.h>
#include <unistd.h>

namespace Trash {

namespace {

QString homeTrash()
{
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/Trash");
}

// Reserves a name in the trash by creating its info file in one step, as the
// trash's own rules ask; returns the name, or an empty text on failure.
QString reserveName(const QString& trash, const QString& name, const QString& originalPath)
{
    const QByteArray info = "[Trash Info]\nPath=" + QUrl::toPercentEncoding(originalPath, "/")
        + "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toUtf8() + "\n";
    for (int n = 1; n < 10000; ++n) {
        const QString candidate = n == 1 ? name : QStringLiteral("%1.%2").arg(name).arg(n);
        const QByteArray infoPath = QFile::encodeName(trash + QStringLiteral("/info/") + candidate + QStringLiteral(".trashinfo"));
        const int fd = ::open(infoPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return {};
        }
        const bool written = ::write(fd, info.constData(), size_t(info.size())) == info.size();
        ::close(fd);
        if (written)
            return candidate;
        ::unlink(infoPath.constData());
        return {};
    }
    return {};
}

// The home trash's two folders, made when missing; false when they cannot be.
// Qt's own move to the trash, finding no trash it can use, would otherwise
// put the item into folders below the current directory.
bool homeTrashIsThere(const QString& trash)
{
    return QDir().mkpath(trash + QStringLiteral("/files")) && QDir().mkpath(trash + QStringLiteral("/info"));
}

// A link is moved by making the same link in the trash and removing the
// original, which works across file systems too.
bool moveLinkToTrash(const QFileInfo& link)
{
    const QString trash = homeTrash();
    if (!homeTrashIsThere(trash))
        return false;
    const QString name = reserveName(trash, link.fileName(), link.absoluteFilePath());
    if (name.isEmpty())
        return false;
    const QByteArray infoPath = QFile::encodeName(trash + QStringLiteral("/info/") + name + QStringLiteral(".trashinfo"));
    const QByteArray original = QFile::encodeName(link.absoluteFilePath());
    const QByteArray trashed = QFile::encodeName(trash + QStringLiteral("/files/") + name);
    std::error_code error;
    const std::string pointsTo = std::filesystem::read_symlink(original.toStdString(), error).native();
    if (error) {
        ::unlink(infoPath.constData());
        return false;
    }
    if (::symlink(pointsTo.c_str(), trashed.constData()) != 0) {
        ::unlink(infoPath.constData());
        return false;
    }
    if (::unlink(original.constData()) != 0) {
        ::unlink(trashed.constData());
        ::unlink(infoPath.constData());
        return false;
    }
    return true;
}

} // namespace

bool moveToTrash(const QString& path)
{
    const QFileInfo item(path);
    if (item.isSymLink())
        return moveLinkToTrash(item);
    return homeTrashIsThere(homeTrash()) && QFile::moveToTrash(path);
}

} // namespace Trash
