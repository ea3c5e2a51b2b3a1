#include "data/ContentsMarkup.h"

#include <algorithm>

namespace ContentsMarkup {

namespace {

struct Marks {
    QLatin1String open;
    QLatin1String close;
    // Whether the closing mark is looked for by its first letter (else by
    // its second).
    bool closeByFirst;
};

constexpr Marks kHeading{QLatin1String("<<"), QLatin1String(">>"), true};
constexpr Marks kIndexItem{QLatin1String("</"), QLatin1String("/>"), false};

// Where `c` first stands in `text` from `from` on; -1 when nowhere. The fast
// search for one character, asked directly: a general index look-up costs
// more to set up than a page line takes to scan, and a line asks several.
qsizetype indexOfChar(QStringView text, char16_t c, qsizetype from)
{
    if (from >= text.size())
        return -1;
    const QStringView rest = text.sliced(from);
    const char16_t* const at = QtPrivate::qustrchr(rest, c);
    return at == rest.utf16() + rest.size() ? -1 : from + (at - rest.utf16());
}

// Where the two-letter `mark` first stands in `text` from `from` on; -1 when
// nowhere. The rarer of its two letters (`byFirst`: the first) is looked for
// with the fast search for one character, and the other checked beside it:
// a page's text holds few of them, while the "/" of an index item's closing
// mark stands twice more in the item itself.
qsizetype indexOfMark(QStringView text, QLatin1String mark, qsizetype from, bool byFirst = true)
{
    const char16_t first = char16_t(uchar(mark.at(0).toLatin1()));
    const char16_t second = char16_t(uchar(mark.at(1).toLatin1()));
    if (!byFirst) {
        for (qsizetype after = from + 1;;) {
            const qsizetype at = indexOfChar(text, second, after);
            if (at < 0)
                return -1;
            if (text[at - 1] == first)
                return at - 1;
            after = at + 1;
        }
    }
    for (;;) {
        const qsizetype at = indexOfChar(text, first, from);
        if (at < 0 || at + 1 >= text.size())
            return -1;
        if (text[at + 1] == second)
            return at;
        from = at + 1;
    }
}

// Where a span of `marks` that opens at `start` closes: the start of its
// closing mark, -1 when it has none.
qsizetype closeOf(QStringView text, Marks marks, qsizetype start)
{
    return indexOfMark(text, marks.close, start + marks.open.size() + 1, marks.closeByFirst);
}

// Where "<", with which both kinds of span open, stands in `text`.
using Positions = QVarLengthArray<qsizetype, 16>;
Positions openingsOf(QStringView text)
{
    Positions found;
    for (qsizetype at = indexOfChar(text, u'<', 0); at >= 0; at = indexOfChar(text, u'<', at + 1))
        found.append(at);
    return found;
}

// Every span of `marks` in `text`, from the places of its "<" (`openings`):
// a field holding both kinds of span is searched once for their opening
// letter. Once a span is found the search goes on after it; when an opening
// mark has no closing mark after it, no later opening mark has one either.
Spans spansAt(QStringView text, Marks marks, const Positions& openings)
{
    const QChar second = marks.open.at(1);
    Spans found;
    qsizetype from = 0;
    for (const qsizetype start : openings) {
        if (start < from || start + 1 >= text.size() || text[start + 1] != second)
            continue;
        const qsizetype innerEnd = closeOf(text, marks, start);
        if (innerEnd < 0)
            return found;
        from = innerEnd + marks.close.size();
        found.append({start, start + marks.open.size(), innerEnd, from});
    }
    return found;
}

Spans spansOf(QStringView text, Marks marks)
{
    return spansAt(text, marks, openingsOf(text));
}

QList<QStringView> inners(QStringView contents, Marks marks)
{
    QList<QStringView> found;
    for (const Span& span : spansOf(contents, marks))
        found.append(span.inner(contents));
    return found;
}

// `text` without `spans` (at least one), made in one piece of the size it
// ends with and the pieces copied straight in: the page texts stay in memory
// as long as the data is open, and a page line makes one.
QString without(QStringView text, const Spans& spans)
{
    qsizetype size = text.size();
    for (const Span& span : spans)
        size -= span.end - span.start;
    QString kept(size, Qt::Uninitialized);
    QChar* out = kept.data();
    qsizetype copiedUpTo = 0;
    for (const Span& span : spans) {
        out = std::copy(text.begin() + copiedUpTo, text.begin() + span.start, out);
        copiedUpTo = span.end;
    }
    std::copy(text.begin() + copiedUpTo, text.end(), out);
    return kept;
}

// The page text of what is left of a field without its headings; `items`
// are its index-item spans.
QString pageTextOf(QStringView rest, const Spans& items)
{
    // Unicode white space, the ideographic space of Japanese texts included.
    if (items.isEmpty())
        return rest.trimmed().toString();
    return without(rest, items).trimmed();
}

} // namespace

QList<QStringView> headings(QStringView contents)
{
    return inners(contents, kHeading);
}

QList<QStringView> indexItems(QStringView contents)
{
    return inners(contents, kIndexItem);
}

QString pageText(QStringView contents)
{
    const Spans headingSpans = spansOf(contents, kHeading);
    if (headingSpans.isEmpty())
        return pageTextOf(contents, spansOf(contents, kIndexItem));
    const QString rest = without(contents, headingSpans);
    return pageTextOf(rest, spansOf(rest, kIndexItem));
}

Parts read(const QString& contents)
{
    const Positions openings = openingsOf(contents);
    Parts parts{spansAt(contents, kHeading, openings), spansAt(contents, kIndexItem, openings), QString()};
    if (!parts.headings.isEmpty()) {
        // Taking the headings out may join text into new index items.
        const QString rest = without(contents, parts.headings);
        parts.pageText = pageTextOf(rest, spansOf(rest, kIndexItem));
    } else if (!parts.indexItems.isEmpty()) {
        parts.pageText = without(contents, parts.indexItems).trimmed();
    } else {
        // A text with nothing to trim comes back shared.
        parts.pageText = contents.trimmed();
    }
    return parts;
}

} // namespace ContentsMarkup
