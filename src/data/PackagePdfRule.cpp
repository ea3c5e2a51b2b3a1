#include "data/PackagePdfRule.h"

#include "modules/FileKinds.h"
#include "modules/Fi_Module.h"

#include <QFile>
#include <QFileInfo>

namespace PackagePdfRule {

bool namedAsPdf(const QString& name)
{
    return Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

bool counts(const QString& path)
{
    const QFileInfo item(path);
    if (item.fileName().startsWith(u'.'))
        return false;
    if (!item.isSymLink())
        return item.exists() && namedAsPdf(item.fileName());
    // The link's own target and the real file at the end of a chain of links.
    const QString target = QFileInfo(item.symLinkTarget()).fileName();
    if (!item.exists())
        return namedAsPdf(item.fileName()) || namedAsPdf(target);
    const QString real = item.canonicalFilePath();
    if (namedAsPdf(target) || namedAsPdf(QFileInfo(real).fileName()))
        return true;
    return namedAsPdf(item.fileName()) && beginsAsPdf(real);
}

bool beginsAsPdf(const QString& file)
{
    if (!FileKinds::isRegularFile(file))
        return false;
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return false;
    // Readers take the header anywhere in the first kilobyte.
    return pdf.read(1024).contains("%PDF-");
}

} // namespace PackagePdfRule
