/*
 * Holds the list of known document types and turns type names into a dialog's filter text. The
 * list and both types are static objects inside functions, built when first asked for, so no
 * caller depends on the order in which global objects are made.
 */
#include "modules/FileTypes1.h"

#include <QStringList>

namespace FileTypes1 {

namespace {

QList<FileType>& registry()
{
    static QList<FileType> types;
    return types;
}

} // namespace

const FileType& PDF()
{
    static const FileType type{QStringLiteral("application/pdf"), QStringLiteral(".pdf"),
                               QStringLiteral("PDF "), QStringLiteral("prvw"),
                               QStringLiteral("com.adobe.pdf"), true};
    return type;
}

const FileType& Package()
{
    static const FileType type{QStringLiteral("package"), QStringLiteral(".pkg"), {}, {}, {}, true};
    return type;
}

void _Initialize()
{
    // A filled list is left alone, which lets mNameFilter call this each time without doubling the
    // types.
    if (!registry().isEmpty())
        return;
    registry().append(PDF());
    registry().append(Package());
}

// Does not fill the list: it is empty until _Initialize or mNameFilter has run.
const QList<FileType>& registered()
{
    return registry();
}

QString mNameFilter(const QString& typeNames)
{
    // A dialog shown before start-up registered the types still filters by them.
    _Initialize();
    QStringList filters;
    // Filters come out in the order asked, and unknown names add nothing: "package;
    // Application/PDF" gives "package (*.pkg);;application/pdf (*.pdf)".
    for (const QString& wanted : typeNames.split(u';', Qt::SkipEmptyParts)) {
        for (const FileType& type : registry()) {
            if (type.name.compare(wanted.trimmed(), Qt::CaseInsensitive) == 0)
                filters.append(type.name + QStringLiteral(" (*") + type.extension + u')');
        }
    }
    return filters.join(QStringLiteral(";;"));
}

} // namespace FileTypes1
