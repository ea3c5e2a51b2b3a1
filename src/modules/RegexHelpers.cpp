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
    // Collects group 1 of the first match, takes that match out of the text,
    // and starts again from the beginning, until nothing more is found. The
    // match found is the one taken out, so each pass matches only once.
    if (!compileOrComplain(pattern))
        return;
    QString working = withLfLineEnds(text);
    while (grep().match(working, 0)) {
        const QString found = grep().captured(1);
        if (found.isEmpty())
            return;
        list.append(found);
        // A match of no characters (a group captured inside a look-ahead)
        // removes nothing; stop rather than collect it for ever.
        if (grep().matchLength() == 0)
            return;
        working.remove(grep().matchStart(), grep().matchLength());
        EventLoop::yield();
    }
}

} // namespace StringModule
