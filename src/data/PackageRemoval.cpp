// Taking a PDF entry out of its package.
#include "data/PackageOperations.h"
#include "data/PackageSteps.h"

#include "modules/Trash.h"
#include "modules/UniqueFileName.h"

#include "platform/core/Errors.h"

#include <QFileInfo>

namespace PackageOperations {

// The row may be older than the folder, so the disk is asked again; a row without an entry is
// turned away before any path is looked up.
bool takesRemoval(const PackageRow& row)
{
    return !row.entry.isEmpty() && UniqueFileName::itemExists(row.entry);
}

Outcome removeEntry(PackageRow& row)
{
    if (!takesRemoval(row))
        return Outcome::Passed;
    return PackageSteps::run(row, PackageRow::State::RemoveFailed, [&] {
        // Checked inside the step, so a package that has gone or been replaced by a link ends as
        // RemoveFailed with a reason.
        PackageSteps::requireOwnEntry(row);
        const QFileInfo entry(row.entry);
        // The link test must come first: isDir follows links, so an alias leading to a folder
        // would otherwise be refused as a folder.
        if (entry.isSymLink())
            PackageSteps::removeLink(row.entry);   // an alias holds nothing of the book
        else if (entry.isDir())
            throw IOError(QStringLiteral("\"%1\" is a folder, not a PDF file; it is left in place.").arg(row.entry));
        else if (!Trash::moveToTrash(row.entry))
            throw IOError(QStringLiteral("\"%1\" cannot be moved to the trash.").arg(row.entry));
    });
}

} // namespace PackageOperations
