// Alias to copy and copy to alias.
#include "data/PackageOperations.h"
#include "data/PackageSteps.h"

#include "modules/Fi_Module.h"
#include "modules/Links.h"
#include "modules/UniqueMove.h"

#include "platform/core/Errors.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace PackageOperations {

using Kind = PackageRow::Kind;
using State = PackageRow::State;

bool takesAliasToCopy(const PackageRow& row)
{
    // An alias whose last copying failed may be tried again; a CopyFailed row of another kind may
    // not.
    return row.state == State::Linked || (row.kind == Kind::Alias && row.state == State::CopyFailed);
}

bool takesCopyToAlias(const PackageRow& row)
{
    // The state plays no part, so a row left in LinkedFailed can be tried again while its entry is
    // still a copy.
    return row.kind == Kind::Copy;
}

Outcome aliasToCopy(PackageRow& row)
{
    // Held in a string of its own, because the row may be described anew during the steps and
    // describeEntry clears row.original.
    const QString original = row.original;
    QString placed;
    const Outcome outcome = PackageSteps::run(row, State::CopyFailed, [&] {
        PackageSteps::requireOwnEntry(row);
        // Checked against the disk just before copying: a link redirected since the row was read
        // would otherwise be replaced by a copy of a different file than the one it leads to.
        if (!Links::leadsTo(row.entry, original))
            throw IOError(QStringLiteral("The alias \"%1\" no longer leads to \"%2\".").arg(row.entry, original));
        placed = PackageSteps::placeEntry(
            {original, row.package, BookPdfEntry::Form::Copy, row.entry, PackageSteps::removeLink}, nullptr);
    });
    // The copy still stands for that file, while it is the package's entry.
    if (outcome == Outcome::Done && row.entry == QFileInfo(placed).absoluteFilePath())
        row.original = original;
    return outcome;
}

QString makeReceivingFolder()
{
    const QString desktop = UserFolders::desktop();
    // mkpath also succeeds when the folder exists already, so only an unknown or unmakeable
    // Desktop throws.
    if (desktop.isEmpty() || !QDir().mkpath(desktop))
        throw IOError(QStringLiteral("The Desktop folder \"%1\" cannot be made.").arg(desktop));
    return Fi_Module::mFiMod_CreateUniqueFolder(QStringLiteral("Parvelonde-OriginalFile"), desktop);
}

Outcome copyToAlias(PackageRow& row, const QString& chosen, const QString& receivingFolder)
{
    return PackageSteps::run(row, State::LinkedFailed, [&] {
        PackageSteps::requireOwnEntry(row);
        const QFileInfo copy(row.entry);
        // Tested before isDir, which follows links: an alias to a folder would otherwise be
        // reported as a folder.
        if (copy.isSymLink())
            throw IOError(QStringLiteral("\"%1\" is an alias, not a copy.").arg(row.entry));
        if (copy.isDir())
            throw IOError(QStringLiteral("\"%1\" is a folder, not a PDF file; it is left in place.").arg(row.entry));
        // Canonical paths also catch a chosen link that leads back to the copy. The exists test
        // matters because a missing file has an empty canonical path, and two missing files would
        // compare equal.
        if (copy.exists() && QFileInfo(chosen).canonicalFilePath() == copy.canonicalFilePath())
            throw IOError(QStringLiteral("\"%1\" is the package's own copy: it cannot be its original.").arg(chosen));
        // The copy goes out once the link is in place.
        const QString old = copy.exists() ? row.entry : QString();
        // The old entry is moved to receivingFolder rather than handed to removeLink as in
        // aliasToCopy, since a copy may be the only one the user has. With no copy on disk, old is
        // empty.
        PackageSteps::placeEntry({chosen, row.package, BookPdfEntry::Form::Link, old,
                                  [&](const QString& entry) { UniqueMove::moveInto(entry, receivingFolder); }},
                                 &row.notice);
    });
}

} // namespace PackageOperations
