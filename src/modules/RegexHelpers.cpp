// The find, search, replace and collect helpers over the shared expression.
#include "modules/StringModule.h"

#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

namespace StringModule {

namespace {

SharedRegex& grep()
{
    if (!Grep)
        throw NilObjectError(QStringLiteral("StringModule.Grep does not exist yet"));
    return *Grep;
}

// CR LF pairs and lone CRs become LF, so that "^", "$" and "." see one kind of line end.
QString withLfLineEnds(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

bool compileOrComplain(const QString& pattern)
{
    if (grep().compile(pattern))
        return true;
    Dialogs::instance().message(QStringLiteral("failed to compile: Bad regular expression"));
    return false;
}

} // namespace

QString mStrMod_GrepMBS_Find(qint64 start, const QString& text, const QString& pattern)
{
    if (!compileOrComplain(pattern))
        return {};
    if (!grep().match(withLfLineEnds(text), start))
        return {};
    return grep().captured(1);
}

QString mStrMod_GrepMBS_FoundStr()
{
    return grep().captured(0);
}

qint64 mStrMod_GrepMBS_Search(qint64 start, const QString& text, const QString& pattern)
{
    if (!compileOrComplain(pattern))
        return 0;
    grep().match(withLfLineEnds(text), start);
    return grep().matchStart();
}

QString mStrMod_GrepMBS_Replace(const QString& text, const QString& pattern, const QString& replacement)
{
    if (text.isEmpty())
        return {};
    if (!grep().compile(pattern))
        return text;
    mStrMod_GrepMBS_Search(0, withLfLineEnds(text), pattern);
    // The platform's line end is LF, which the searched text already has.
    return grep().replaceMatch(replacement);
}

QString mStrMod_GrepMBS_ReplaceAll(const QString& text, const QString& pattern,
                                   const QString& replacement)
{
    if (text.isEmpty())
        return {};
    if (!grep().compile(pattern))
        return text;
    return grep().replaceAll(withLfLineEnds(text), replacement);
}

void mStrMod_GrepMBS_GetAll(const QString& text, const QString& pattern, QStringList& list)
{
    // Collects group 1 of every match as the matches stand in the text, from
    // left to right: each search goes on where the match before ended. (Cutting
    // each match out and searching again from the start would rescan the text
    // once per match, and could join the text on both sides of a cut into a
    // match that the text never held.)
    if (!compileOrComplain(pattern))
        return;
    const QString subject = withLfLineEnds(text);
    qsizetype from = 0;
    bool checked = false;
    // Compiled again on every pass: a handler run during the yield may have
    // used the shared expression meanwhile (the compiled pattern is kept).
    while (grep().compile(pattern) && grep().match(subject, from, checked)) {
        checked = true;
        const QString found = grep().captured(1);
        if (found.isEmpty())
            return;
        list.append(found);
        // A match of no characters (a group captured inside a look-ahead)
        // would be found again at the same place; stop rather than loop.
        if (grep().matchLength() == 0)
            return;
        from = grep().matchStart() + grep().matchLength();
        EventLoop::yield();
    }
}

} // namespace StringModule
