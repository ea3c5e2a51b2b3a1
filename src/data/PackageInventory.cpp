#include "data/PackageInventory.h"
#include "data/ThrottledYield.h"

#include "modules/Fi_Module.h"
#include "modules/PathText.h"

#include <QDir>
#include <QFileInfo>

namespace PackageInventory {

namespace {

const QString kLibraryFolderName = QStringLiteral("ActiveData");

bool hasExtension(const QString& name, const QString& extension)
{
    return Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(extension, Qt::CaseInsensitive) == 0;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

PackageRow rowOf(const QFileInfo& package)
{
    PackageRow row;
    row.name = package.fileName();
    row.package = package.absoluteFilePath();
    const QString holder = package.absoluteDir().dirName();
    if (holder.compare(kLibraryFolderName, Qt::CaseInsensitive) != 0)
        row.folder = holder;
    describeEntry(row, pdfEntryOf(row.package));
    return row;
}

void addItem(const QFileInfo& item, QList<PackageRow>& rows)
{
    if (item.isSymLink())
        return;   // an alias is neither listed nor walked into
    if (hasExtension(item.fileName(), QStringLiteral("pkg"))) {
        rows.append(rowOf(item));
        return;
    }
    if (!item.isDir())
        return;
    const QString folder = item.absoluteFilePath();
    for (const QString& name : namesIn(folder)) {
        addItem(QFileInfo(folder + u'/' + name), rows);
        ThrottledYield::yield();
    }
}

} // namespace

QList<PackageRow> build(const QString& library)
{
    QList<PackageRow> rows;
    if (!library.isEmpty())
        addItem(QFileInfo(library), rows);
    return rows;
}

QString pdfEntryOf(const QString& package)
{
    QString last;
    for (const QString& name : namesIn(package)) {
        if (!name.startsWith(u'.') && hasExtension(name, QStringLiteral("pdf")))
            last = name;
    }
    return last.isEmpty() ? QString() : PathText::join(package, last);
}

void describeEntry(PackageRow& row, const QString& entry)
{
    using namespace PackageTexts;
    row.original.clear();
    row.entry.clear();
    row.state.clear();
    row.problem.clear();
    const QFileInfo info(entry);
    if (entry.isEmpty()) {
        row.kind = kNone;
        row.pdfName = kNoName;
    } else if (info.isSymLink()) {
        row.kind = kAlias;
        row.pdfName = info.fileName();
        row.entry = info.absoluteFilePath();
        if (info.exists()) {
            row.state = kLinked;
            row.original = info.canonicalFilePath();
        } else {
            row.state = kUnlinked;
        }
    } else if (info.exists()) {
        row.kind = kCopy;
        row.pdfName = info.fileName();
        row.entry = info.absoluteFilePath();
    } else {
        row.kind = kError;
        row.pdfName = kErrorName;
    }
}

} // namespace PackageInventory
