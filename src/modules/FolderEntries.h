#pragma once
// A folder's entries by the names they bear on disk. Linux gives a name as
// bytes: one that is not valid UTF-8 cannot be reached again from the text
// the program makes of it, so such names are set apart to be named to the
// user rather than dropped without a word.
#include <QString>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace FolderEntries {

struct Listing {
    QStringList names;        // every entry, hidden ones included, in name order
    QStringList undecodable;  // names that are not valid UTF-8, as they can be shown
    QString problem;          // why the folder could not be listed; empty when it was
};

// The entries of `folder` (through a link when `folder` is one).
Listing list(const QString& folder);

// The name of `entry` decoded; empty when it is not valid UTF-8. `shown` gets
// the name as it can be shown, bytes that are not UTF-8 as U+FFFD.
QString decodedName(const std::filesystem::path& entry, QString& shown);

// What the user is told when `folder` cannot be listed.
QString cannotListMessage(const QString& folder, const std::error_code& error);
// What the user is told of items below `folder` whose names are not valid
// UTF-8 and which are therefore not listed.
QString undecodableMessage(const QString& folder, const QStringList& names);

} // namespace FolderEntries
