#include "modules/PlaceFile.h"

#include "modules/AtomicSave.h"
#include "modules/FileKinds.h"
#include "platform/core/Numbers.h"

#include <QFile>

namespace PlaceFile {

namespace {

// The preferences are read at start-up, where nothing else needs a regular
// expression: the lines are split and checked by hand.

// White space as a regular expression's \s takes it: separators, tab, line
// feed, vertical tab, form feed and carriage return, but not U+0085.
bool isBlank(QChar c)
{
    return c.isSpace() && c != QChar(0x85);
}

// Whether the character at `at` is a decimal digit, one written as a
// surrogate pair included.
bool isDigitAt(QStringView line, qsizetype at)
{
    if (line[at].isHighSurrogate() && at + 1 < line.size() && line[at + 1].isLowSurrogate())
        return QChar::isDigit(QChar::surrogateToUcs4(line[at], line[at + 1]));
    return line[at].isDigit();
}

// Whether a line holds a number to read: blanks, an optional sign, then a
// digit or a decimal point and a digit.
bool beginsWithNumber(QStringView line)
{
    qsizetype at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    if (at < line.size() && (line[at] == u'-' || line[at] == u'+'))
        ++at;
    if (at < line.size() && line[at] == u'.')
        ++at;
    return at < line.size() && isDigitAt(line, at);
}

// `text` cut at every CR LF, CR and LF; a text ending with one ends with an
// empty line.
QStringList splitLines(QStringView text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] != u'\r' && text[at] != u'\n')
            continue;
        lines.append(text.mid(start, at - start).toString());
        if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n')
            ++at;
        start = at + 1;
    }
    lines.append(text.mid(start).toString());
    return lines;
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
    return splitLines(QString::fromUtf8(file.readAll()));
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
