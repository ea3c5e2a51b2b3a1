// Alias to copy and copy to alias.
#include "data/PackageOperations.h"
#include "data/PackageSteps.h"

#include "modules/Fi_Module.h"
#include "modules/Links.h"
#include "modules/UniqueMove.h"

#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace PackageOperations {

using namespace PackageTexts;

namespace {

// Copies the file `source` into `folder` under `name` made unique there and
// checks that the copy is whole; returns the copy.
QString copyInto(const QString& source, const QString& folder, const QString& name)
{
    const QString copy = Fi_Module::mFiMod_CreateUniqueFile(name, folder);
    std::error_code error;
    // The name was taken by an empty file of our own: that is what is overwritten.
    std::filesystem::copy_file(QFile::encodeName(source).toStdString(), QFile::encodeName(copy).toStdString(),
                               std::filesystem::copy_options::overwrite_existing, error);
    if (error || QFileInfo(copy).size() != QFileInfo(source).size()) {
        QFile::remove(copy);
        throw IOError(QStringLiteral("\"%1\" cannot be copied into \"%2\": %3")
                          .arg(source, folder,
                               error ? QString::fromLocal8Bit(error.message()) : QStringLiteral("the copy is incomplete")));
    }
    return copy;
}

} // namespace

bool takesAliasToCopy(const PackageRow& row)
{
    return row.state == kLinked || (row.kind == kAlias && row.state == kCopyFailed);
}

bool takesCopyToAlias(const PackageRow& row)
{
    return row.kind == kCopy;
}

Outcome aliasToCopy(PackageRow& row)
{
    const QString original = row.original;
    QString placed;
    const Outcome outcome = PackageSteps::run(row, kCopyFailed, [&] {
        PackageSteps::requireOwnEntry(row);
        if (!Links::leadsTo(row.entry, original))
            throw IOError(QStringLiteral("The alias \"%1\" no longer leads to \"%2\".").arg(row.entry, original));
        if (!QFileInfo(original).isFile())
            throw IOError(QStringLiteral("\"%1\" is no file that can be copied.").arg(original));
        // Named as a PDF entry, so that the package reads the copy as its PDF.
        const QString name = PackageSteps::entryNameFor(original);
        const QString copy = copyInto(original, row.package, name);
        try {
            PackageSteps::removeLink(row.entry);
        } catch (const IOError&) {
            QFile::remove(copy);
            throw;
        }
        placed = PackageSteps::renameIfFree(copy, name);
    });
    // The copy still stands for that file, while it is the package's entry.
    if (outcome == Outcome::Done && row.entry == QFileInfo(placed).absoluteFilePath())
        row.original = original;
    return outcome;
}

QString makeReceivingFolder()
{
    const QString desktop = UserFolders::desktop();
    if (desktop.isEmpty() || !QDir().mkpath(desktop))
        throw IOError(QStringLiteral("The Desktop folder \"%1\" cannot be made.").arg(desktop));
    return Fi_Module::mFiMod_CreateUniqueFolder(QStringLiteral("Parvelonde-OriginalFile"), desktop);
}

Outcome copyToAlias(PackageRow& row, const QString& chosen, const QString& receivingFolder)
{
    return PackageSteps::run(row, kLinkedFailed, [&] {
        PackageSteps::requireOwnEntry(row);
        const QFileInfo copy(row.entry);
        if (copy.isSymLink())
            throw IOError(QStringLiteral("\"%1\" is an alias, not a copy.").arg(row.entry));
        if (copy.isDir())
            throw IOError(QStringLiteral("\"%1\" is a folder, not a PDF file; it is left in place.").arg(row.entry));
        if (copy.exists() && QFileInfo(chosen).canonicalFilePath() == copy.canonicalFilePath())
            throw IOError(QStringLiteral("\"%1\" is the package's own copy: it cannot be its original.").arg(chosen));
        const QString link = PackageSteps::makeCheckedLink(chosen, row.package);
        if (copy.exists()) {
            try {
                UniqueMove::moveInto(row.entry, receivingFolder);
            } catch (const IOError&) {
                try {
                    PackageSteps::removeLink(link);
                } catch (const IOError&) {
                }
                throw;
            }
        }
        PackageSteps::renameIfFree(link, PackageSteps::entryNameFor(chosen));
    });
}

} // namespace PackageOperations
