/*
 * Carries out the work that the package operations have in common and turns its failures into row
 * states. An operation passes its work to run as a function; that work calls the checks and file
 * steps here, which throw IOError to stop it at once. The row is then described afresh from the
 * disk whether the work succeeded or failed.
 */
#include "data/PackageSteps.h"

#include "data/PackageInventory.h"

#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace PackageSteps {

void requireOwnEntry(const PackageRow& row)
{
    const QFileInfo package(row.package);
    // isDir follows links, so a link to a folder passes it and needs the second test.
    if (!package.isDir() || package.isSymLink())
        throw IOError(QStringLiteral("The package \"%1\" is no longer a folder.").arg(row.package));
    // The parent folders are compared as paths, with the entry's link not followed: an alias
    // passes though its original lies elsewhere, while "A.pkg/sub/x.pdf" is refused for "A.pkg".
    if (!row.entry.isEmpty()
        && QDir::cleanPath(QFileInfo(row.entry).absolutePath()) != QDir::cleanPath(package.absoluteFilePath()))
        throw IOError(QStringLiteral("\"%1\" does not lie in the package \"%2\".").arg(row.entry, row.package));
}

QString placeEntry(const BookPdfEntry::Request& request, QString* notice)
{
    const BookPdfEntry::Placing placing = BookPdfEntry::place(request);
    if (placing.outcome == BookPdfEntry::Outcome::Placed)
        return placing.entry;
    if (notice)
        *notice = QStringLiteral("Failed: ") + placing.problem;
    throw IOError(placing.problem);
}

void removeLink(const QString& path)
{
    if (!QFileInfo(path).isSymLink())
        throw IOError(QStringLiteral("\"%1\" is no alias and is left in place.").arg(path));
    // unlink takes away the link itself and leaves its target untouched.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        throw IOError(QStringLiteral("The alias \"%1\" cannot be removed: %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}

PackageOperations::Outcome run(PackageRow& row, PackageRow::State failure, const std::function<void()>& step)
{
    // Cleared before the step, because placeEntry may write a new notice during it that must
    // outlast the run.
    row.notice.clear();
    try {
        step();
        PackageInventory::describePackage(row);
        return PackageOperations::Outcome::Done;
    } catch (const IOError& error) {
        // The description comes first, since it sets the row from the disk; the failure and its
        // reason then go on top. Exceptions other than IOError pass through to the caller.
        PackageInventory::describePackage(row);
        row.state = failure;
        row.problem = error.reason();
        return PackageOperations::Outcome::Failed;
    }
}

} // namespace PackageSteps
