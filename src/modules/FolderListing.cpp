// A folder's visible entries, in the order the library list shows them.
#include "modules/Fi_Module.h"
#include "modules/FolderEntries.h"
#include "modules/PathText.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/core/Numbers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <filesystem>

namespace Fi_Module {

namespace {

// Names that begin with no number come after every numbered one.
constexpr qint64 kUnnumbered = 1000000;

IOError undecodable(const QString& folder, const QString& shown)
{
    return IOError(QStringLiteral("The folder \"%1\" holds an item whose name is not valid UTF-8 (\"%2\"). "
                                  "Rename it to list the folder.")
                       .arg(folder, shown));
}

// The number the name begins with, its fraction dropped.
qint64 sortKey(const QString& name)
{
    // A reading of 0 can also mean that there is no number, so it counts as one only when the name
    // begins with "0".
    if (Numbers::readNumber(name) == 0 && !name.startsWith(u'0'))
        return kUnnumbered;
    return Numbers::readInteger(name);
}

IOError unreadable(const QString& folder, const std::error_code& error)
{
    return IOError(FolderEntries::cannotListMessage(folder, error));
}

} // namespace

// Works on the last component of each path, not the whole path, and reads each key once before
// sorting instead of at every comparison.
void mFiMod_SortFiArray(QStringList& list)
{
    struct Entry {
        QString name;
        qint64 key;
        QString item;
    };
    std::vector<Entry> entries;
    entries.reserve(size_t(list.size()));
    for (const QString& item : std::as_const(list)) {
        const QString name = QFileInfo(item).fileName();
        entries.push_back({name, sortKey(name), item});
        EventLoop::yield();
    }
    // Numbers are compared as values, so "2 b" comes before "10 a", which plain text order would
    // reverse. Items with identical names, possible when they lie in different folders, keep the
    // order they came in because the sort is stable.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key != b.key)
            return a.key < b.key;
        const int byName = a.name.compare(b.name, Qt::CaseInsensitive);
        // Names that differ in case alone still get a fixed order, whatever order the folder was
        // read in.
        return byName != 0 ? byName < 0 : a.name < b.name;
    });
    list.clear();
    for (const Entry& entry : entries)
        list.append(entry.item);
}

void mFiMod_MakeDirFiArray(const QString& folder, QStringList& list, bool aliasesUnresolved,
                           QStringList* undecodableNames)
{
    if (folder.isEmpty())
        throw NilObjectError(QStringLiteral("No folder was given to list."));
    // From here on the caller's old entries are gone: an exception further down leaves the list
    // empty or partly filled, and unsorted.
    list.clear();
    std::error_code error;
    std::filesystem::directory_iterator entry(QFile::encodeName(folder).toStdString(), error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        QString shown;
        const QString name = FolderEntries::decodedName(entry->path(), shown);
        if (name.isEmpty()) {
            if (!undecodableNames)
                throw undecodable(folder, shown);
            // Hidden names are left out here as they are among the readable ones. The caller's
            // list is added to, not emptied first.
            if (!shown.startsWith(u'.'))
                undecodableNames->append(shown);
        } else if (!name.startsWith(u'.')) {
            const QString path = PathText::join(folder, name);
            const QFileInfo info(path);
            // exists() follows the link, so a broken alias stays listed under its own path. A
            // resolved alias is later sorted by its target's name, not by the link's.
            list.append(!aliasesUnresolved && info.isSymLink() && info.exists() ? info.symLinkTarget() : path);
        }
        EventLoop::yield();
    }
    // Failure to open the folder and failure while stepping through it both end the loop and
    // arrive here, so a listing cut short is reported rather than returned as complete.
    if (error)
        throw unreadable(folder, error);
    mFiMod_SortFiArray(list);
}

} // namespace Fi_Module
