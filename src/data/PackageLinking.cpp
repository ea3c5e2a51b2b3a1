// Linking a package to a PDF: relinking by file name and linking a chosen PDF.
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageOperations.h"
#include "data/PackageSteps.h"

#include "modules/DataModule.h"
#include "modules/Links.h"

#include "platform/core/Errors.h"

#include <QFileInfo>

namespace PackageOperations {

using namespace PackageTexts;

bool takesLinking(const PackageRow& row)
{
    if (row.state == kUnlinked || row.kind == kNone)
        return true;
    // A failed relinking leaves the unlinked alias in place: it may be tried again.
    return row.kind == kAlias && (row.state == kLinkedFailed || row.state == kLinkFailed)
        && Links::isDangling(row.entry);
}

QString expectedPdfName(const PackageRow& row)
{
    if (row.pdfName != kNoName)
        return row.pdfName;
    QString name = row.name;
    const qsizetype at = name.indexOf(QStringLiteral(".pkg"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.replace(at, 4, QStringLiteral(".pdf"));
    return name;
}

QString workingName(const QString& packageName)
{
    return packageName.endsWith(QStringLiteral(".pkg"), Qt::CaseInsensitive) ? packageName.chopped(4)
                                                                              : packageName;
}

QString chosenPdfProblem(const QString& file)
{
    if (!QFileInfo::exists(file))
        return QStringLiteral("\"%1\" does not exist.").arg(file);
    if (DataModule::mDataMod_GetPDFpagecount(file) <= 0)
        return QStringLiteral("\"%1\" is not a PDF file that can be read. Please choose a PDF file.").arg(file);
    return {};
}

Outcome linkTo(PackageRow& row, const QString& original, const QString& failureText)
{
    return PackageSteps::run(row, failureText, [&] {
        PackageSteps::requireOwnEntry(row);
        const QString link = PackageSteps::makeCheckedLink(original, row.package);
        if (QFileInfo(row.entry).isSymLink()) {
            try {
                PackageSteps::removeLink(row.entry);
            } catch (const IOError&) {
                // The new link is the package's entry all the same; the old one stays beside it.
            }
        }
        // Made while the old alias held the name, the link may bear a number: drop it now.
        PackageSteps::renameIfFree(link, PackageSteps::entryNameFor(original));
    });
}

Outcome relinkByName(PackageRow& row, const CaseInsensitiveDictionary& table)
{
    const QString* found = table.find(expectedPdfName(row));
    if (!found)
        return Outcome::Passed;
    return linkTo(row, *found, kLinkedFailed);
}

} // namespace PackageOperations
