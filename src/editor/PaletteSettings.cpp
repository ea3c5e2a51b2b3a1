/*
 * Converts the palette's settings to and from six lines of text. Reading is all or nothing: one
 * bad line discards the whole set, so no half-read settings come out.
 */
#include "editor/PaletteSettings.h"

#include "platform/core/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <climits>

namespace {

constexpr int kLineCount = 6;

std::optional<int> integerOf(const QString& line)
{
    // Only a line that begins with a number is a value; anything else is damage.
    static const QRegularExpression number(QStringLiteral("^\\s*[-+]?(\\d|\\.\\d)"));
    if (!number.match(line).hasMatch())
        return std::nullopt;
    // Clamped while still 64 bits wide, because narrowing a larger number to int would change its
    // value.
    return int(std::clamp<qint64>(Numbers::readInteger(line), INT_MIN, INT_MAX));
}

} // namespace

std::optional<PaletteSettings> PaletteSettings::fromLines(const QStringList& lines)
{
    if (lines.size() < kLineCount)
        return std::nullopt;
    int values[kLineCount];
    for (int i = 0; i < kLineCount; ++i) {
        const std::optional<int> value = integerOf(lines[i]);
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    if (values[4] <= 0)
        return std::nullopt;
    PaletteSettings settings;
    settings.left = values[0];
    settings.top = values[1];
    settings.fontRow = values[2];
    settings.sizeRow = values[3];
    settings.size = values[4];
    // Any number other than 1 reads as off.
    settings.spellCheck = values[5] == 1;
    return settings;
}

QString PaletteSettings::toText() const
{
    QString text;
    // This order must match the indexes that fromLines() reads.
    for (int value : {left, top, fontRow, sizeRow, size, spellCheck ? 1 : 0})
        text += QString::number(value) + u'\n';
    return text;
}

int PaletteSettings::boundedFontRow(int fontCount) const
{
    // Row 12 among 10 fonts becomes 9; -1 stays -1, and an empty font list also gives -1.
    return std::min(fontRow, fontCount - 1);
}
