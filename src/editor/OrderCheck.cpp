/*
 * Judges whether an entry follows the one in an earlier row, as words or as numbers. A caller gets
 * the row to compare with from comparisonRow() and hands both entries to isInOrder(), which
 * narrows them to the text inside the prefix and suffix, strips tags and compares. The comparison
 * is strict, so a repeated entry is out of order.
 */
#include "editor/OrderCheck.h"

#include "modules/StringModule.h"
#include "platform/core/Numbers.h"

#include <QRegularExpression>

namespace OrderCheck {

namespace {

// The text that the prefix and suffix enclose: the shortest after the first
// prefix that a suffix follows. With only a prefix, everything after it; with
// only a suffix, everything before it.
QRegularExpression enclosedText(const QString& prefix, const QString& suffix)
{
    // With no suffix to stop it, the lazy group would capture one character: "<<abc" would give
    // "a" instead of "abc".
    const QString group = suffix.isEmpty() ? QStringLiteral("(.+)") : QStringLiteral("(.+?)");
    return QRegularExpression(QRegularExpression::escape(prefix) + group
                                  + QRegularExpression::escape(suffix),
                              QRegularExpression::CaseInsensitiveOption);
}

QString withoutTags(QString text)
{
    // "Rome</Index/_/Rome/>" becomes "Rome"; the lazy middle keeps text between two tags.
    static const QRegularExpression tags(QStringLiteral("</.+?/>"));
    return text.remove(tags);
}

bool numbersInOrder(const QString& previous, const QString& current)
{
    // An entry made only of tags is empty by now, though it passed the earlier test in
    // isInOrder().
    if (previous.isEmpty())
        return true;
    return Numbers::readNumber(previous) < Numbers::readNumber(current);
}

bool wordsInOrder(const QString& previous, const QString& current)
{
    const QString before = StringModule::mStrMod_RemoveAccentFromLetters(previous).toUpper();
    const QString after = StringModule::mStrMod_RemoveAccentFromLetters(current).toUpper();
    return QString::localeAwareCompare(before, after) < 0;
}

} // namespace

int comparisonRow(int selectedCount, int selectedRow, int distance)
{
    // With distance 2, row 5 is compared with row 3, while row 1 gives -1.
    if (selectedCount != 1 || selectedRow < distance)
        return -1;
    return selectedRow - distance;
}

bool isInOrder(Kind kind, Entries entries)
{
    if (kind == None || entries.current.isEmpty() || entries.previous.isEmpty())
        return true;
    if (entries.withNext && !(entries.prefix.isEmpty() && entries.suffix.isEmpty())) {
        const QRegularExpression enclosed = enclosedText(entries.prefix, entries.suffix);
        const QRegularExpressionMatch previousMatch = enclosed.match(entries.previous);
        if (!previousMatch.hasMatch())
            return true;
        entries.previous = previousMatch.captured(1);
        const QRegularExpressionMatch currentMatch = enclosed.match(entries.current);
        // A current entry that lacks the prefix or suffix is compared whole.
        if (currentMatch.hasMatch())
            entries.current = currentMatch.captured(1);
    }
    const QString previous = withoutTags(entries.previous);
    const QString current = withoutTags(entries.current);
    if (kind == Number)
        return numbersInOrder(previous, current);
    return wordsInOrder(previous, current);
}

} // namespace OrderCheck
