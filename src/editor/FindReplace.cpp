/*
 * Checks a pattern, applies it to one text and runs it over table rows. replaceInRows passes each
 * row through replaceAll and does not call refusal itself, so a caller that wants a bad expression
 * reported asks refusal first.
 */
#include "editor/FindReplace.h"

#include "modules/StringModule.h"
#include "platform/core/EventLoop.h"

#include <QRegularExpression>

namespace FindReplace {

QString refusal(const Pattern& pattern)
{
    if (!pattern.regularExpression)
        return QString();
    const QRegularExpression expression(pattern.find, QRegularExpression::MultilineOption);
    if (expression.isValid())
        return QString();
    // patternErrorOffset counts from 0, so a fault at offset 0 is reported as character 1.
    return QStringLiteral("The regular expression \"%1\" is not valid: %2 (at character %3). Nothing was replaced.")
        .arg(pattern.find, expression.errorString())
        .arg(expression.patternErrorOffset() + 1);
}

QString replaceAll(const QString& text, const Pattern& pattern)
{
    if (pattern.find.isEmpty())
        return text;
    if (pattern.regularExpression)
        return StringModule::mStrMod_GrepMBS_ReplaceAll(text, pattern.find, pattern.replacement);
    QString result = text;
    return result.replace(pattern.find, pattern.replacement, Qt::CaseSensitive);
}

int replaceInRows(EditorPageTable& table, qint64 first, qint64 last, const Pattern& pattern,
                  const std::function<void(qint64)>& progress, const std::function<bool()>& stopped)
{
    int changed = 0;
    // The stop is asked for before a row is read, so no row is left half done.
    for (qint64 row = first; row <= last && !(stopped && stopped()); ++row) {
        // Counted from first: with first = 5, row 5 reports 0 and row 15 reports 10.
        if (progress && (row - first) % 10 == 0)
            progress(row - first);
        const QString before = table.contents(int(row));
        const QString after = replaceAll(before, pattern);
        if (after != before) {
            table.setText(int(row), EditorPageTable::ContentsColumn, after);
            ++changed;
        }
        EventLoop::yield();
    }
    return changed;
}

} // namespace FindReplace
