#include "data/PackageSteps.h"

#include "data/PackageInventory.h"

#include "modules/Fi_Module.h"
#include "modules/Links.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"

#include "platform/core/Dialogs.h"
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
    if (!package.isDir() || package.isSymLink())
        throw IOError(QStringLiteral("The package \"%1\" is no longer a folder.").arg(row.package));
    if (!row.entry.isEmpty()
        && QDir::cleanPath(QFileInfo(row.entry).absolutePath()) != QDir::cleanPath(package.absoluteFilePath()))
        throw IOError(QStringLiteral("\"%1\" does not lie in the package \"%2\".").arg(row.entry, row.package));
}

QString entryNameFor(const QString& target)
{
    QString name = QFileInfo(target).fileName();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    if (name.isEmpty())
        name = QStringLiteral("PDF");
    if (Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) != 0)
        name += QStringLiteral(".pdf");
    return name;
}

QString makeCheckedLink(const QString& target, const QString& package)
{
    QString link;
    try {
        if (const QString problem = PackageOperations::chosenPdfProblem(target); !problem.isEmpty())
            throw IOError(problem);
        link = Links::makeLink(QFileInfo(target).canonicalFilePath(), package, entryNameFor(target));
    } catch (const IOError& error) {
        Dialogs::instance().message(QStringLiteral("Failed: ") + error.reason());
        throw;
    }
    if (!Links::leadsTo(link, target)) {
        removeLink(link);
        throw IOError(QStringLiteral("The link made to \"%1\" does not lead to it.").arg(target));
    }
    return link;
}

QString renameIfFree(const QString& path, const QString& wanted)
{
    const QFileInfo item(path);
    if (item.fileName() == wanted)
        return path;
    const QString renamed = PathText::join(item.absolutePath(), wanted);
    return SafeRename::renameWithoutReplacing(item.absoluteFilePath(), renamed) ? path : renamed;
}

void removeLink(const QString& path)
{
    if (!QFileInfo(path).isSymLink())
        throw IOError(QStringLiteral("\"%1\" is no alias and is left in place.").arg(path));
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        throw IOError(QStringLiteral("The alias \"%1\" cannot be removed: %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
}

PackageOperations::Outcome run(PackageRow& row, const QString& failureText, const std::function<void()>& step)
{
    try {
        step();
        PackageInventory::describePackage(row);
        return PackageOperations::Outcome::Done;
    } catch (const IOError& error) {
        PackageInventory::describePackage(row);
        row.state = failureText;
        row.problem = error.reason();
        return PackageOperations::Outcome::Failed;
    }
}

} // namespace PackageSteps
