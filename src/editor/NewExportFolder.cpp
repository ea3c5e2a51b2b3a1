/*
 * Builds an export in a private temporary folder and moves it to its destination in one final
 * step. The constructor makes the export and scratch folders, makeFolder and writeText fill the
 * export through the path check in inside(), and commitInto comes last because it moves the folder
 * away. Until then a failure leaves the chosen place untouched, and the temporary folder is
 * removed with the object.
 */
#include "editor/NewExportFolder.h"

#include "modules/AtomicSave.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"
#include "modules/TreeCopy.h"
#include "modules/UniqueFileName.h"
#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace {

QString privateRoot()
{
    const QString temporary = UserFolders::temporary();
    if (temporary.isEmpty())
        throw IOError(QStringLiteral("No private temporary folder could be made for the export."));
    // QTemporaryDir replaces the six X with characters that make the name unique.
    return temporary + QStringLiteral("/export-XXXXXX");
}

std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

NewExportFolder::NewExportFolder(const QString& name)
    : m_root(privateRoot())
    , m_name(name)
{
    // The name is checked before it goes into path(). A throw from here on still removes the
    // temporary folder, since m_root is already constructed.
    UniqueFileName::requireSingleComponent(name);
    if (!m_root.isValid() || !QDir().mkpath(path()) || !QDir().mkpath(scratch()))
        throw IOError(QStringLiteral("No private temporary folder could be made for the export."));
}

QString NewExportFolder::inside(const QString& relative) const
{
    const QString base = path();
    const QString resolved = QDir::cleanPath(base + u'/' + relative);
    // The closing slash matters: with base "out/Book", the path "../Book2/x" resolves to
    // "out/Book2/x", which a bare prefix test would accept. The export folder itself is refused
    // too.
    if (!resolved.startsWith(base + u'/'))
        throw IOError(QStringLiteral("\"%1\" would lie outside the export folder.").arg(relative));
    return resolved;
}

QString NewExportFolder::makeFolder(const QString& relative)
{
    const QString folder = inside(relative);
    if (!QDir().mkpath(folder))
        throw IOError(QStringLiteral("The folder \"%1\" could not be made.").arg(folder));
    return folder;
}

void NewExportFolder::writeText(const QString& relative, const QString& text)
{
    AtomicSave::mWriteText(inside(relative), text);
}

QString NewExportFolder::commitInto(const QString& place)
{
    if (!QFileInfo(place).isDir())
        throw IOError(QStringLiteral("\"%1\" is no folder.").arg(place));
    const QString source = path();
    const QString taken = UniqueFileName::take(m_name, place, [&](const QString& target) {
        const std::error_code error = SafeRename::renameWithoutReplacing(source, target);
        if (!error)
            return UniqueFileName::Attempt::Taken;
        if (error == std::errc::file_exists)
            return UniqueFileName::Attempt::Exists;
        // A rename cannot cross file systems, so the export is copied instead. The target is
        // looked up first because this error does not tell whether the name is in use.
        if (error == std::errc::cross_device_link) {
            if (UniqueFileName::itemExists(target))
                return UniqueFileName::Attempt::Exists;
            TreeCopy::moveByCopy(native(source), native(target));
            return UniqueFileName::Attempt::Taken;
        }
        throw IOError(QStringLiteral("The export could not be moved to \"%1\": %2")
                          .arg(target, QString::fromLocal8Bit(error.message())));
    });
    return PathText::join(place, taken);
}
