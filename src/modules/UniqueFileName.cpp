/*
 * Finds a free name for an item in a folder by walking through candidates: the name itself, a
 * shortened form, then numbered forms. take() builds the candidates and leaves the verdict to a
 * callback, which either looks whether the path is occupied or creates the item there. Creation
 * goes through createItem(), which turns a POSIX result and errno into the walk's answers. The
 * Fi_Module functions at the end choose the callback and the form of the result.
 */
#include "modules/UniqueFileName.h"

#include "modules/Fi_Module.h"
#include "modules/PathText.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UniqueFileName {

namespace {

// Names that would have to change are kept within this many UTF-8 bytes.
constexpr qsizetype kLimit = 31;

qsizetype utf8Size(const QString& text)
{
    return text.toUtf8().size();
}

QString joined(const QString& folder, const QString& name)
{
    return PathText::join(folder, name);
}

} // namespace

// Adds up the encoded size character by character and stops before the first that does not fit.
// With a bound of 6, "a", "é" and an emoji take 1, 2 and 4 bytes, so the sum stays at 3 and "aé"
// is returned.
QString utf8Prefix(const QString& text, qsizetype maxBytes)
{
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < text.size()) {
        // A character outside the Basic Multilingual Plane is two UTF-16 units and four bytes.
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size()
            && text.at(end + 1).isLowSurrogate();
        const qsizetype units = pair ? 2 : 1;
        const qsizetype size = utf8Size(text.mid(end, units));
        if (bytes + size > maxBytes)
            break;
        bytes += size;
        end += units;
    }
    return text.left(end);
}

void requireSingleComponent(const QString& name)
{
    QString problem;
    // The first matching test gives the reason. U+FFFD is refused because it commonly stands for
    // bytes that could not be decoded, and encoding it again would give a different file name.
    if (name.isEmpty())
        problem = QStringLiteral("it is empty");
    else if (name == u'.' || name == QStringLiteral(".."))
        problem = QStringLiteral("it names a folder itself");
    else if (name.contains(u'/'))
        problem = QStringLiteral("it holds \"/\"");
    else if (name.contains(QChar(0)))
        problem = QStringLiteral("it holds a NUL character");
    else if (!QStringView(name).isValidUtf16() || name.contains(QChar::ReplacementCharacter))
        problem = QStringLiteral("it holds a character that is not valid UTF-8");
    if (!problem.isEmpty())
        throw NilObjectError(QStringLiteral("No item can be named \"%1\": %2.").arg(name, problem));
}

bool itemExists(const QString& path)
{
    const QFileInfo item(path);
    // exists() follows a link, so a dangling one is noticed only by isSymLink().
    return item.exists() || item.isSymLink();
}

QString take(const QString& name, const QString& folder,
             const std::function<Attempt(const QString& path)>& attempt)
{
    if (folder.isEmpty())
        throw NilObjectError(QStringLiteral("No folder was given for the name \"%1\".").arg(name));
    requireSingleComponent(name);
    // The name is offered unchanged first, whatever its length; the byte limit matters only once
    // it is occupied.
    if (attempt(joined(folder, name)) == Attempt::Taken)
        return name;

    const QString extension = Fi_Module::mFiMod_GetExtensionFromFileName(name);
    const QString dotExtension = extension.isEmpty() ? QString() : u'.' + extension;
    const qsizetype extensionBytes = utf8Size(dotExtension);
    QString base = Fi_Module::mFiMod_RemoveExtesionFromFileName(name);
    // Only the base is cut, the extension stays whole: 40 ASCII letters with ".txt" become 27
    // letters plus 4 bytes, 31 in all.
    if (utf8Size(base) + extensionBytes > kLimit)
        base = utf8Prefix(base, kLimit - extensionBytes);
    if (!(base + dotExtension).isEmpty() && attempt(joined(folder, base + dotExtension)) == Attempt::Taken)
        return base + dotExtension;

    for (qint64 n = 1;; ++n) {
        const QString number = u'_' + QString::number(n);
        QString candidate = base + number + dotExtension;
        // The number needs room too, so the base is cut afresh for it: with ".txt", "_1" leaves 31
        // - 2 - 4 = 25 bytes and "_10" leaves 24.
        if (utf8Size(candidate) > kLimit)
            candidate = utf8Prefix(base, kLimit - utf8Size(number) - extensionBytes) + number + dotExtension;
        if (attempt(joined(folder, candidate)) == Attempt::Taken)
            return candidate;
        EventLoop::yield();
    }
}

QString createItem(const QString& name, const QString& folder,
                   const std::function<int(const QByteArray& path)>& create)
{
    const QString taken = take(name, folder, [&](const QString& path) {
        // errno is looked at only after a non-zero result. EEXIST sends take() to the next
        // candidate; any other error is thrown through it and ends the walk.
        if (create(QFile::encodeName(path)) == 0)
            return Attempt::Taken;
        if (errno == EEXIST)
            return Attempt::Exists;
        throw IOError(QStringLiteral("Cannot create \"%1\": %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    });
    return joined(folder, taken);
}

} // namespace UniqueFileName

namespace Fi_Module {

namespace {

int createEmptyFile(const QByteArray& path)
{
    // O_EXCL makes check and creation one step, and refuses a dangling link as well.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    ::close(fd);
    return 0;
}

int createFolder(const QByteArray& path)
{
    return ::mkdir(path.constData(), 0777);
}

} // namespace

QString mFiMod_GetUniqueFileName(const QString& name, const QString& folder)
{
    // Nothing is reserved here: the name was free when looked at, but another program may occupy
    // it before the caller does.
    return UniqueFileName::take(name, folder, [](const QString& path) {
        return UniqueFileName::itemExists(path) ? UniqueFileName::Attempt::Exists
                                                : UniqueFileName::Attempt::Taken;
    });
}

QString mFiMod_GetUniqueFileNameFolderitem(const QString& item)
{
    if (item.isEmpty())
        return {};
    // Cleaning drops a trailing slash, which would leave fileName() empty: "/a/b/" gives folder
    // "/a" and name "b".
    const QFileInfo info(QDir::cleanPath(item));
    const QString folder = info.absolutePath();
    return PathText::join(folder, mFiMod_GetUniqueFileName(info.fileName(), folder));
}

QString mFiMod_CreateUniqueFile(const QString& name, const QString& folder)
{
    return UniqueFileName::createItem(name, folder, createEmptyFile);
}

QString mFiMod_CreateUniqueFolder(const QString& name, const QString& folder)
{
    return UniqueFileName::createItem(name, folder, createFolder);
}

} // namespace Fi_Module
