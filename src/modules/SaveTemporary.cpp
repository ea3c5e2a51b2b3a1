#include "modules/SaveTemporary.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

const QLatin1StringView kMark(".parvelonde-save-");
constexpr int kRandomLength = 6;
// Longest file name most Linux file systems take, in bytes.
constexpr qsizetype kNameMax = 255;
// Names tried before giving up: each is new unless a file took it meanwhile.
constexpr int kAttempts = 100;

const QLatin1StringView kRandomCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

QString errnoText(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

bool isRandomCharacter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
}

// The saved name as the temporary name holds it: cut so that the whole name
// stays within the file system's limit (a long PDF name on the Desktop).
QString shortenedName(QString name)
{
    const qsizetype room = kNameMax - 1 - kMark.size() - kRandomLength;
    while (!name.isEmpty() && QFile::encodeName(name).size() > room) {
        name.chop(1);
        if (!name.isEmpty() && name.back().isHighSurrogate())
            name.chop(1);
    }
    return name;
}

QString randomPart()
{
    QString part;
    for (int i = 0; i < kRandomLength; ++i)
        part += kRandomCharacters.at(QRandomGenerator::global()->bounded(int(kRandomCharacters.size())));
    return part;
}

} // namespace

SaveTemporary::SaveTemporary(const QString& target)
    : m_target(target)
{
    const QFileInfo info(target);
    create(info.absolutePath(), info.fileName());
}

SaveTemporary::~SaveTemporary()
{
    if (!m_committed && !m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    // Closing the file lets its lock go.
}

bool SaveTemporary::create(const QString& folder, const QString& savedName)
{
    const QString stem = QLatin1Char('.') + shortenedName(savedName) + kMark;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = folder + QLatin1Char('/') + stem + randomPart();
        // Made with the usual rights of a new file (the user's umask applies).
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            m_error = errnoText(errno);
            return false;
        }
        m_path = path;
        // Held until the file is closed: another instance's clean-up sees
        // that the file is being written. The clean-up holds it only for a
        // moment, and only on a file too old to be this one.
        ::flock(fd, LOCK_EX);
        if (!m_file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            m_error = m_file.errorString();
            return false;
        }
        return true;
    }
    m_error = errnoText(EEXIST);
    return false;
}

bool SaveTemporary::commit()
{
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    const int fd = m_file.handle();
    // The replaced file's rights stay with the new content.
    struct stat existing {};
    const QByteArray target = QFile::encodeName(m_target);
    if (::stat(target.constData(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
    if (::fdatasync(fd) != 0
        || ::rename(QFile::encodeName(m_path).constData(), target.constData()) != 0) {
        m_error = errnoText(errno);
        return false;
    }
    m_committed = true;
    m_file.close();
    return true;
}

bool SaveTemporary::carriesMark(QStringView name)
{
    const qsizetype markAt = name.size() - kRandomLength - kMark.size();
    if (markAt < 1 || !name.startsWith(u'.') || name.mid(markAt, kMark.size()) != kMark)
        return false;
    const QStringView random = name.last(kRandomLength);
    return std::all_of(random.begin(), random.end(), isRandomCharacter);
}
