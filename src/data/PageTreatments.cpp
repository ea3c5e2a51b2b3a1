#include "data/PageTreatments.h"

#include "data/ContentsMarkup.h"
#include "data/DataObject.h"
#include "data/PageListRow.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <iterator>

namespace PageTreatments {

namespace {

const QString kHeadingMark = QStringLiteral("\u25B7");
const QString kIndexMark = QStringLiteral("\u25BA");
const QString kTextIndent = QStringLiteral("     ");
const QString kNameSeparator = QStringLiteral("/_/");

// `pieces` one after another, made in one piece of their joint size and
// copied straight in. (A sum of strings would take room for growth: twice
// the room over a whole book.)
QString joined(std::initializer_list<QStringView> pieces)
{
    qsizetype size = 0;
    for (const QStringView piece : pieces)
        size += piece.size();
    QString text(size, Qt::Uninitialized);
    QChar* out = text.data();
    for (const QStringView piece : pieces)
        out = std::copy(piece.begin(), piece.end(), out);
    return text;
}

// `mark` followed by `text`.
QString rowText(const QString& mark, QStringView text)
{
    return joined({mark, text});
}

// Where "/_/" first stands in `text` from `from` on; -1 when nowhere. An
// item's text is a few words long: a plain look at each character costs
// less than setting up a general search for a three-letter string.
qsizetype indexOfSeparator(QStringView text, qsizetype from)
{
    const QChar* const chars = text.data();
    for (qsizetype at = from; at + 2 < text.size(); ++at) {
        if (chars[at] == u'/' && chars[at + 1] == u'_' && chars[at + 2] == u'/')
            return at;
    }
    return -1;
}

// Index name and term of an item text "Name/_/term[/_/ignored]", as views
// into it, and where its first "/_/" stands (-1 when it has none).
struct IndexItem {
    QStringView name;
    QStringView term;
    qsizetype separator = -1;
};

IndexItem splitItem(QStringView itemText)
{
    const qsizetype first = indexOfSeparator(itemText, 0);
    if (first < 0)
        return {itemText, QStringView(), -1};
    const qsizetype termStart = first + kNameSeparator.size();
    const qsizetype second = indexOfSeparator(itemText, termStart);
    const qsizetype termLength = second < 0 ? itemText.size() - termStart : second - termStart;
    return {itemText.left(first), itemText.mid(termStart, termLength), first};
}

// Appends the entry "term TAB page" to `entries`, after `separator`, with no
// text made on the way: the room is taken once (growing as appends do) and
// the pieces copied in, as an index gathers thousands of entries.
void appendEntry(QString& entries, QLatin1String separator, QStringView term, qint64 pageIndex)
{
    char digits[24];
    const auto written = std::to_chars(std::begin(digits), std::end(digits), pageIndex);
    const qsizetype digitCount = written.ptr - digits;
    const qsizetype start = entries.size();
    entries.resize(start + separator.size() + term.size() + 1 + digitCount);
    QChar* out = entries.data() + start;
    for (const char c : separator)
        *out++ = QLatin1Char(c);
    out = std::copy(term.begin(), term.end(), out);
    *out++ = u'\t';
    for (qsizetype i = 0; i < digitCount; ++i)
        *out++ = QLatin1Char(digits[i]);
}

void recordEntry(DataObject& data, const IndexItem& item, qint64 pageIndex)
{
    if (QString* entries = data.IndexDictionary.find(item.name)) {
        appendEntry(*entries, QLatin1String("\t\t"), item.term, pageIndex);
        return;
    }
    QString entry;
    appendEntry(entry, QLatin1String(), item.term, pageIndex);
    const QString name = item.name.toString();
    data.IndexNames.append(name);
    data.IndexNature.append(indexNature(name, entry));
    data.IndexDictionary.setValue(name, entry);
}

// The row of an index item: the mark, then the item with its first "/_/"
// shown as ": ".
QString indexRowText(QStringView itemText, qsizetype separator)
{
    if (separator < 0)
        return rowText(kIndexMark, itemText);
    return joined({kIndexMark, itemText.left(separator), u": ", itemText.sliced(separator + kNameSeparator.size())});
}

void treatHeading(QStringView heading, const QString& label, qint64 pageIndex, DataObject& data,
                  QList<PageListRow>& rows, bool listOnly)
{
    rows.append({label, rowText(kHeadingMark, heading), pageIndex, false, {}});
    if (!listOnly) {
        data.TableItem.append(heading.toString());
        data.TableItemNum.append(pageIndex);
    }
    ThrottledYield::yield();
}

void treatIndexItem(QStringView itemText, const QString& label, qint64 pageIndex, DataObject& data,
                    QList<PageListRow>& rows, bool listOnly, bool showIndex)
{
    const IndexItem item = splitItem(itemText);
    if (showIndex)
        rows.append({label, indexRowText(itemText, item.separator), pageIndex, true, {}});
    if (!listOnly)
        recordEntry(data, item, pageIndex);
    ThrottledYield::yield();
}

void treatPageText(const QString& text, const QString& label, qint64 pageIndex, DataObject& data,
                   QList<PageListRow>& rows, bool listOnly)
{
    if (text.isEmpty())
        return;
    rows.append({label, text, pageIndex, false, kTextIndent});
    if (!listOnly) {
        data.Contents.append(text);
        data.ContentsNum.append(pageIndex);
    }
}

} // namespace

qint64 indexNature(const QString& indexName, const QString& firstEntry)
{
    // White space in front of the entry is not passed over: an index whose
    // first term is empty stays a text index whatever page it stands on.
    const bool startsWithNumber = !firstEntry.isEmpty() && !firstEntry.front().isSpace()
        && Numbers::readNumber(firstEntry) != 0.0;
    const bool numeric = startsWithNumber || indexName.startsWith(QLatin1Char('*'))
        || firstEntry.startsWith(QLatin1Char('0'));
    return numeric ? 1 : 0;
}

void mTreatTable(const QString& contents, const QString& label, qint64 pageIndex,
                 DataObject& data, QList<PageListRow>& rows, bool listOnly)
{
    for (const QStringView heading : ContentsMarkup::headings(contents))
        treatHeading(heading, label, pageIndex, data, rows, listOnly);
}

void mTreatIndex(const QString& contents, const QString& label, qint64 pageIndex,
                 DataObject& data, QList<PageListRow>& rows, bool listOnly, bool showIndex)
{
    if (listOnly && !showIndex)
        return;
    for (const QStringView itemText : ContentsMarkup::indexItems(contents))
        treatIndexItem(itemText, label, pageIndex, data, rows, listOnly, showIndex);
}

void mTreatOtherData(const QString& contents, const QString& label, qint64 pageIndex,
                     DataObject& data, QList<PageListRow>& rows, bool listOnly)
{
    treatPageText(ContentsMarkup::pageText(contents), label, pageIndex, data, rows, listOnly);
}

void mTreatLine(const QString& contents, const QString& label, qint64 pageIndex, DataObject& data,
                QList<PageListRow>& rows, bool listOnly, bool showIndex)
{
    const ContentsMarkup::Parts parts = ContentsMarkup::read(contents);
    for (const ContentsMarkup::Span& heading : parts.headings)
        treatHeading(heading.inner(contents), label, pageIndex, data, rows, listOnly);
    if (!listOnly || showIndex) {
        for (const ContentsMarkup::Span& item : parts.indexItems)
            treatIndexItem(item.inner(contents), label, pageIndex, data, rows, listOnly, showIndex);
    }
    treatPageText(parts.pageText, label, pageIndex, data, rows, listOnly);
}

} // namespace PageTreatments
