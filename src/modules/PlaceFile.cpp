#include "modules/PlaceFile.h"

#include "modules/AtomicSave.h"
#include "modules/FileKinds.h"
#include "platform/core/Numbers.h"

#include <QFile>
#include <QRegularExpression>

namespace PlaceFile {

namespace {

// Whether a line holds a number to read: blanks, an optional sign, then a
// digit or a decimal point and a digit.
bool beginsWithNumber(const QString& line)
{
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    return number.match(line).hasMatch();
}

} // namespace

std::optional<QStringList> read(const QString& path)
{
    // A pipe or a device in the file's place would hold the window up for ever.
    if (!FileKinds::isRegularFile(path))
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    return QString::fromUtf8(file.readAll()).split(lineEnd);
}

void write(const QString& path, const QString& text)
{
    AtomicSave::mWriteText(path, text);
}

void writeLines(const QString& path, const QStringList& lines)
{
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    write(path, text);
}

std::optional<QList<int>> readNumbers(const QString& path, const QList<int>& defaults)
{
    const std::optional<QStringList> lines = read(path);
    if (!lines)
        return std::nullopt;
    QList<int> values = defaults;
    for (qsizetype i = 0; i < values.size() && i < lines->size(); ++i) {
        if (beginsWithNumber(lines->at(i)))
            values[i] = Numbers::readInt(lines->at(i));
    }
    return values;
}

void writeNumbers(const QString& path, const QList<int>& values, bool lineEndAfterLast)
{
    QStringList lines;
    for (int value : values)
        lines << QString::number(value);
    QString text = lines.join(QLatin1Char('\n'));
    if (lineEndAfterLast && !lines.isEmpty())
        text += QLatin1Char('\n');
    write(path, text);
}

} // namespace PlaceFile
