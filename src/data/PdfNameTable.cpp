/*
 * Walks a folder tree depth first and enters each PDF it meets under its file name, with the
 * absolute path as value. One recursive function handles both folders and files, and yields after
 * each entry.
 */
#include "data/PdfNameTable.h"
#include "data/ThrottledYield.h"

#include "modules/Fi_Module.h"
#include "modules/FolderEntries.h"
#include "modules/PathText.h"

#include <QFileInfo>

namespace PdfNameTable {

namespace {

// Enters the item at `path` (`relative` below the chosen folder) and
// everything below it.
void enter(const QString& path, const QString& relative, CaseInsensitiveDictionary& table,
           QStringList* undecodable, bool followLink = false)
{
    const QFileInfo item(path);
    // Only the call for the chosen folder sets followLink; the recursive calls leave it false, so
    // a link further down cannot lead the walk out of the tree or round in a circle.
    if (item.isSymLink() && !followLink)
        return;   // an alias never stands for an original
    if (item.isDir()) {
        const FolderEntries::Listing listing = FolderEntries::list(path);
        // Empty at the top, so "a" there is reported as "a", and inside "sub" as "sub/a".
        const QString prefix = relative.isEmpty() ? QString() : relative + u'/';
        if (undecodable) {
            for (const QString& name : listing.undecodable)
                undecodable->append(prefix + name);
        }
        for (const QString& name : listing.names) {
            enter(PathText::join(path, name), prefix + name, table, undecodable);
            ThrottledYield::yield();
        }
        return;
    }
    const QString name = item.fileName();
    if (Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
        table.setValue(name, item.absoluteFilePath());
}

} // namespace

void fill(CaseInsensitiveDictionary& table, const QString& folder, QStringList* undecodableNames)
{
    if (!folder.isEmpty())
        enter(folder, QString(), table, undecodableNames, true);
}

} // namespace PdfNameTable
