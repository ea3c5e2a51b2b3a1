/*
 * Reads a folder through std::filesystem and sorts its entries into names that survive decoding
 * and names that do not. Failures are handed back as text in the listing instead of being thrown,
 * and the message functions word them for the user.
 */
#include "modules/FolderEntries.h"

#include <QFile>

#include <algorithm>

namespace FolderEntries {

QString decodedName(const std::filesystem::path& entry, QString& shown)
{
    // filename() is a temporary: keep its bytes while they are read.
    const std::string bytes = entry.filename().native();
    shown = QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    // Decoding puts U+FFFD for a bad byte, and encoding that gives three other bytes: a lone E9
    // comes back as EF BF BD. The comparison therefore fails just when the text would no longer
    // lead to the entry.
    return shown.toUtf8() == QByteArray(bytes.data(), qsizetype(bytes.size())) ? shown : QString();
}

Listing list(const QString& folder)
{
    Listing listing;
    std::error_code error;
    std::filesystem::directory_iterator entry(QFile::encodeName(folder).toStdString(), error);
    // An error while reading ends the loop but keeps the names found so far, so a caller has to
    // look at the problem, not at whether names is empty.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        QString shown;
        const QString name = decodedName(entry->path(), shown);
        if (name.isEmpty())
            listing.undecodable.append(shown);
        else
            listing.names.append(name);
    }
    if (error)
        listing.problem = cannotListMessage(folder, error);
    // The order QDir::Name gives: by the names' characters, case counted.
    std::sort(listing.names.begin(), listing.names.end());
    std::sort(listing.undecodable.begin(), listing.undecodable.end());
    return listing;
}

QString cannotListMessage(const QString& folder, const std::error_code& error)
{
    return QStringLiteral("The folder \"%1\" cannot be listed: %2")
        .arg(folder, QString::fromLocal8Bit(error.message()));
}

QString undecodableMessage(const QString& folder, const QStringList& names)
{
    return QStringLiteral("The folder \"%1\" holds items whose names are not valid UTF-8; they are not listed. "
                          "Rename them to see them:\n%2")
        .arg(folder, names.join(QLatin1Char('\n')));
}

} // namespace FolderEntries
