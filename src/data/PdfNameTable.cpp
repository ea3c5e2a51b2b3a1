#include "data/PdfNameTable.h"
#include "data/ThrottledYield.h"

#include "modules/Fi_Module.h"

#include <QDir>
#include <QFileInfo>

namespace PdfNameTable {

namespace {

void enter(const QFileInfo& item, CaseInsensitiveDictionary& table)
{
    if (item.isSymLink())
        return;   // an alias never stands for an original
    if (item.isDir()) {
        const QString folder = item.absoluteFilePath();
        const QStringList names = QDir(folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : names) {
            enter(QFileInfo(folder + u'/' + name), table);
            ThrottledYield::yield();
        }
        return;
    }
    const QString name = item.fileName();
    if (Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        table.setValue(name, item.absoluteFilePath());
}

} // namespace

void fill(CaseInsensitiveDictionary& table, const QString& folder)
{
    if (!folder.isEmpty())
        enter(QFileInfo(folder), table);
}

} // namespace PdfNameTable
