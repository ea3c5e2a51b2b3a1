/*
 * Walks the library recursively from build and turns each package it meets into a PackageRow.
 * addItem sorts items into links, packages and folders; rowOf fills in a package's names and lists
 * its contents, and describeListing picks the PDF entry from that listing. describeEntry then sets
 * kind and state from the disk, and describePackage repeats these last two steps for a row that
 * exists already. The Walk object carries the rows and the optional list of undecodable names
 * through the recursion.
 */
#include "data/PackageInventory.h"
#include "data/PackagePdfRule.h"
#include "data/ThrottledYield.h"

#include "modules/Fi_Module.h"
#include "modules/FolderEntries.h"
#include "modules/PathText.h"

#include <QDir>
#include <QFileInfo>

namespace PackageInventory {

namespace {

const QString kLibraryFolderName = QStringLiteral("ActiveData");

// The extension is given without its dot, and case is ignored: "Book.PKG" matches "pkg".
bool hasExtension(const QString& name, const QString& extension)
{
    return Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(extension, Qt::CaseInsensitive) == 0;
}

// A name that cannot be reached (no valid UTF-8) is judged by its name alone.
bool isPdfCandidate(const QString& name)
{
    return !name.startsWith(u'.') && PackagePdfRule::namedAsPdf(name);
}

struct Walk {
    QList<PackageRow> rows;
    QStringList* undecodable = nullptr;

    // Notes `names` of the folder at `relative` below the library.
    void note(const QString& relative, const QStringList& names) const
    {
        // A null list means that the caller did not ask for these names.
        if (!undecodable)
            return;
        for (const QString& name : names)
            undecodable->append(relative.isEmpty() ? name : relative + u'/' + name);
    }
};

void describeListing(PackageRow& row, const FolderEntries::Listing& listing)
{
    // A plain file named like a package has nothing to list: it holds no PDF.
    if (!listing.problem.isEmpty() && QFileInfo(row.package).isDir()) {
        // Must come first: it empties the row's PDF fields and its problem, and sets a kind and
        // state that the lines below replace.
        describeEntry(row, QString());
        row.kind = PackageRow::Kind::Error;
        row.state = PackageRow::State::Unreadable;
        row.problem = listing.problem;
        return;
    }
    // Each match replaces the one before, so of "a.pdf" and "b.pdf", listed in that order, "b.pdf"
    // is the entry.
    QString last;
    for (const QString& name : listing.names) {
        if (PackagePdfRule::counts(PathText::join(row.package, name)))
            last = name;
    }
    describeEntry(row, last.isEmpty() ? QString() : PathText::join(row.package, last));
}

PackageRow rowOf(const QFileInfo& package, const QString& relative, const Walk& walk)
{
    PackageRow row;
    row.name = package.fileName();
    row.package = package.absoluteFilePath();
    // Only the nearest folder is kept: a package in "ActiveData/Math/Algebra" gets "Algebra", and
    // one directly in "ActiveData" gets no folder.
    const QString holder = package.absoluteDir().dirName();
    if (holder.compare(kLibraryFolderName, Qt::CaseInsensitive) != 0)
        row.folder = holder;
    const FolderEntries::Listing listing = FolderEntries::list(row.package);
    // Inside a package only a possible PDF matters, so other undecodable names are dropped here,
    // while addItem notes all those of an ordinary folder.
    QStringList candidates;
    for (const QString& name : listing.undecodable) {
        if (isPdfCandidate(name))
            candidates.append(name);
    }
    walk.note(relative, candidates);
    describeListing(row, listing);
    return row;
}

// Adds the rows of the item at `path` (`relative` below the library) and of
// everything below it.
void addItem(const QString& path, const QString& relative, Walk& walk, bool followLink = false)
{
    const QFileInfo item(path);
    if (item.isSymLink() && !followLink)
        return;   // an alias is neither listed nor walked into
    // Tested before isDir, so a plain file with this extension gets a row too. Returning here
    // keeps the walk out of the package.
    if (hasExtension(item.fileName(), QStringLiteral("pkg"))) {
        walk.rows.append(rowOf(item, relative, walk));
        return;
    }
    if (!item.isDir())
        return;
    const FolderEntries::Listing listing = FolderEntries::list(path);
    walk.note(relative, listing.undecodable);
    // followLink is left at false for the items below, so a link to a parent folder cannot send
    // the recursion round in circles.
    for (const QString& name : listing.names) {
        addItem(PathText::join(path, name), relative.isEmpty() ? name : relative + u'/' + name, walk);
        ThrottledYield::yield();
    }
}

} // namespace

QList<PackageRow> build(const QString& library, QStringList* undecodableNames)
{
    Walk walk;
    walk.undecodable = undecodableNames;
    if (!library.isEmpty())
        addItem(library, QString(), walk, true);
    return walk.rows;
}

void describePackage(PackageRow& row)
{
    // Name, package and folder stay as they are, and undecodable names are not reported from here.
    describeListing(row, FolderEntries::list(row.package));
}

void describeEntry(PackageRow& row, const QString& entry)
{
    using Kind = PackageRow::Kind;
    using State = PackageRow::State;
    // entry must not refer to one of the row's own strings, for these are emptied before it is
    // read.
    row.original.clear();
    row.entry.clear();
    row.pdfName.clear();
    row.state = State::Blank;
    row.problem.clear();
    // isSymLink is asked before exists, because exists follows the link: a dangling alias would
    // otherwise end as an error.
    const QFileInfo info(entry);
    if (entry.isEmpty()) {
        row.kind = Kind::None;
    } else if (info.isSymLink()) {
        row.kind = Kind::Alias;
        row.pdfName = info.fileName();
        row.entry = info.absoluteFilePath();
        if (info.exists()) {
            row.state = State::Linked;
            // The final target, through any chain of links. It is read only for a link that
            // arrives, as the canonical path of a missing file is empty.
            row.original = info.canonicalFilePath();
        } else {
            row.state = State::Unlinked;
        }
    } else if (info.exists()) {
        // A folder counts as a copy here as well; copyToAlias refuses it later. The state stays
        // Blank.
        row.kind = Kind::Copy;
        row.pdfName = info.fileName();
        row.entry = info.absoluteFilePath();
    } else {
        row.kind = Kind::Error;   // the entry vanished while it was read
    }
}

} // namespace PackageInventory
