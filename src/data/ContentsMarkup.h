#pragma once
// The markup of a contents field of Data.txt: headings "<<text>>" and index
// items "</text/>". A span is its opening mark, at least one character, and
// the first closing mark after them. Spans are taken as they stand in the
// field, from left to right and without overlap, in one pass: taking a span
// out never joins the text around it into a new one.
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

namespace ContentsMarkup {

// The text between the marks of every heading, in field order.
QList<QStringView> headings(QStringView contents);
// The text between the marks of every index item, in field order.
QList<QStringView> indexItems(QStringView contents);
// The page text: the field without its heading spans, then without the
// index-item spans of what is left, with white space trimmed from both ends.
QString pageText(QStringView contents);

// Where one span stands in its field: its opening mark at `start`, the text
// between its marks from `innerStart` to `innerEnd`, its end at `end`.
struct Span {
    qsizetype start;
    qsizetype innerStart;
    qsizetype innerEnd;
    qsizetype end;

    QStringView inner(QStringView field) const { return field.mid(innerStart, innerEnd - innerStart); }
};
using Spans = QVarLengthArray<Span, 8>;

// All three at once, as the reading of a page table needs them: the field is
// searched once for the "<" that opens both kinds of span, then each span for
// its closing mark (what is left without its headings once more, when it had
// any), and a field without marks or white space at its ends is its own page
// text, shared rather than copied.
struct Parts {
    Spans headings;   // in the field
    Spans indexItems; // in the field
    QString pageText;
};
Parts read(const QString& contents);

} // namespace ContentsMarkup
