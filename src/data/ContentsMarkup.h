#pragma once
// The markup of a contents field of Data.txt: headings "<<text>>" and index
// items "</text/>". A span is its opening mark, at least one character, and
// the first closing mark after them. Spans are taken as they stand in the
// field, from left to right and without overlap, in one pass: taking a span
// out never joins the text around it into a new one.
#include <QList>
#include <QString>
#include <QStringView>

namespace ContentsMarkup {

// The text between the marks of every heading, in field order.
QList<QStringView> headings(QStringView contents);
// The text between the marks of every index item, in field order.
QList<QStringView> indexItems(QStringView contents);
// The page text: the field without its heading spans, then without the
// index-item spans of what is left, with white space trimmed from both ends.
QString pageText(QStringView contents);

} // namespace ContentsMarkup
