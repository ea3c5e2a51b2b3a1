#include "modules/SaveTemporary.h"

#include "modules/SaveStages.h"
#include "modules/SystemErrorText.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Errors.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1StringView kMark(".parvelonde-save-");
constexpr int kRandomLength = 6;
// Longest file name most Linux file systems take, in bytes.
constexpr qsizetype kNameMax = 255;
// Names tried before giving up: each is new unless a file took it meanwhile.
constexpr int kAttempts = 100;

const QLatin1StringView kRandomCharacters("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");

// Gives the file `from` the new name `to` unless something holds that name.
int renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL)
        return -1;
    // A file system without that rename: a link is refused on a taken name too.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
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

SaveTemporary::SaveTemporary(const QString& target, unsigned mode)
    : m_target(target)
{
    const QFileInfo info(target);
    create(info.absolutePath(), info.fileName(), mode);
}

SaveTemporary::~SaveTemporary()
{
    if (!m_committed && !m_path.isEmpty())
        ::unlink(QFile::encodeName(m_path).constData());
    // Closing the file lets its lock go.
}

bool SaveTemporary::create(const QString& folder, const QString& savedName, unsigned mode)
{
    const QString stem = QLatin1Char('.') + shortenedName(savedName) + kMark;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString path = folder + QLatin1Char('/') + stem + randomPart();
        const int fd = ::open(QFile::encodeName(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode & 07777);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            m_error = systemErrorText(errno);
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
    m_error = systemErrorText(EEXIST);
    return false;
}

bool SaveTemporary::sync()
{
    if (!m_file.flush()) {
        m_error = m_file.errorString();
        return false;
    }
    SaveStages::reach(SaveStages::Stage::Written);
    if (::fdatasync(m_file.handle()) != 0) {
        m_error = systemErrorText(errno);
        return false;
    }
    SaveStages::reach(SaveStages::Stage::Synced);
    return true;
}

bool SaveTemporary::commit()
{
    if (!sync())
        return false;
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_error = systemErrorText(errno);
        return false;
    }
    m_committed = true;
    m_file.close();
    SaveStages::reach(SaveStages::Stage::Placed);
    return true;
}

QString SaveTemporary::commitAsNew(const QString& name, const QString& folder)
{
    if (!sync())
        return QString();
    const QByteArray from = QFile::encodeName(m_path);
    QString placed;
    try {
        placed = UniqueFileName::createItem(name, folder, [&](const QByteArray& to) {
            return renameWithoutReplacing(from, to);
        });
    } catch (const ProgramError& error) {
        m_error = error.reason();
        return QString();
    }
    m_committed = true;
    m_file.close();
    SaveStages::reach(SaveStages::Stage::Placed);
    return placed;
}

bool SaveTemporary::carriesMark(QStringView name)
{
    const qsizetype markAt = name.size() - kRandomLength - kMark.size();
    if (markAt < 1 || !name.startsWith(u'.') || name.mid(markAt, kMark.size()) != kMark)
        return false;
    const QStringView random = name.last(kRandomLength);
    return std::all_of(random.begin(), random.end(), isRandomCharacter);
}
