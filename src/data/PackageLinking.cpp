// Linking a package to a PDF: relinking by file name and linking a chosen PDF.
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageOperations.h"
#include "data/PackageSteps.h"

#include "modules/Links.h"

#include <QFileInfo>

namespace PackageOperations {

using Kind = PackageRow::Kind;
using State = PackageRow::State;

bool takesLinking(const PackageRow& row)
{
    if (row.state == State::Unlinked || row.kind == Kind::None)
        return true;
    // A failed relinking leaves the unlinked alias in place: it may be tried again.
    return row.kind == Kind::Alias && (row.state == State::LinkedFailed || row.state == State::LinkFailed)
        && Links::isDangling(row.entry);
}

QString expectedPdfName(const PackageRow& row)
{
    if (!row.pdfName.isEmpty())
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

Outcome linkTo(PackageRow& row, const QString& original, State failure)
{
    return PackageSteps::run(row, failure, [&] {
        PackageSteps::requireOwnEntry(row);
        // The unlinked alias goes once the new link is in place; a copy is never replaced here.
        const QString old = QFileInfo(row.entry).isSymLink() ? row.entry : QString();
        PackageSteps::placeEntry({original, row.package, BookPdfEntry::Form::Link, old, PackageSteps::removeLink},
                                 &row.notice);
    });
}

Outcome relinkByName(PackageRow& row, const CaseInsensitiveDictionary& table)
{
    const QString* found = table.find(expectedPdfName(row));
    if (!found)
        return Outcome::Passed;
    return linkTo(row, *found, State::LinkedFailed);
}

} // namespace PackageOperations
