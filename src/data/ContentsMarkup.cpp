#include "data/ContentsMarkup.h"

#include <optional>

namespace ContentsMarkup {

namespace {

struct Marks {
    QLatin1String open;
    QLatin1String close;
};

constexpr Marks kHeading{QLatin1String("<<"), QLatin1String(">>")};
constexpr Marks kIndexItem{QLatin1String("</"), QLatin1String("/>")};

// Where the two-letter `mark` first stands in `text` from `from` on; -1 when
// nowhere. Its first letter is looked for with the fast search for one
// character: a page's text holds few of them.
qsizetype indexOfMark(QStringView text, QLatin1String mark, qsizetype from)
{
    const QChar first(mark.at(0));
    const QChar second(mark.at(1));
    for (;;) {
        const qsizetype at = text.indexOf(first, from);
        if (at < 0 || at + 1 >= text.size())
            return -1;
        if (text[at + 1] == second)
            return at;
        from = at + 1;
    }
}

// Calls `take(start, innerStart, innerEnd, end)` for every span of `marks` in
// `text`. Once a span is found the search goes on after it; when an opening
// mark has no closing mark after it, no later opening mark has one either.
template <typename Take>
void forEachSpan(QStringView text, Marks marks, Take take)
{
    qsizetype from = 0;
    for (;;) {
        const qsizetype start = indexOfMark(text, marks.open, from);
        if (start < 0)
            return;
        const qsizetype innerStart = start + marks.open.size();
        const qsizetype innerEnd = indexOfMark(text, marks.close, innerStart + 1);
        if (innerEnd < 0)
            return;
        from = innerEnd + marks.close.size();
        take(start, innerStart, innerEnd, from);
    }
}

QList<QStringView> inners(QStringView contents, Marks marks)
{
    QList<QStringView> found;
    forEachSpan(contents, marks, [&](qsizetype, qsizetype innerStart, qsizetype innerEnd, qsizetype) {
        found.append(contents.mid(innerStart, innerEnd - innerStart));
    });
    return found;
}

// `text` without its spans of `marks`, made in one piece; nothing when it
// holds no span.
std::optional<QString> withoutSpans(QStringView text, Marks marks)
{
    QString kept;
    bool found = false;
    qsizetype copiedUpTo = 0;
    forEachSpan(text, marks, [&](qsizetype start, qsizetype, qsizetype, qsizetype end) {
        if (!found)
            kept.reserve(text.size());
        found = true;
        kept += text.mid(copiedUpTo, start - copiedUpTo);
        copiedUpTo = end;
    });
    if (!found)
        return std::nullopt;
    kept += text.mid(copiedUpTo);
    return kept;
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
    // Most fields hold few marks or none: the text is made with as few
    // copies as they allow, which for a large book spares the memory
    // allocator much work.
    const std::optional<QString> withoutHeadings = withoutSpans(contents, kHeading);
    const QStringView rest = withoutHeadings ? QStringView(*withoutHeadings) : contents;
    std::optional<QString> text = withoutSpans(rest, kIndexItem);
    // Unicode white space, the ideographic space of Japanese texts included.
    if (!text)
        return rest.trimmed().toString();
    return std::move(*text).trimmed();
}

} // namespace ContentsMarkup
