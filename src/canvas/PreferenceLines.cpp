/*
 * Reads a text file as a list of lines and replaces a file's whole text, throwing when that fails.
 */
#include "canvas/PreferenceLines.h"

#include "platform/core/Errors.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

namespace PreferenceLines {

std::optional<QStringList> read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The pair comes first, so "a\r\nb" gives two lines, not three.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(file.readAll()).split(lineEnd);
}

void write(const QString& path, const QString& text)
{
    // The old file stays as it was until commit succeeds.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw IOError(QStringLiteral("The file could not be written: ") + path);
}

} // namespace PreferenceLines
