#include "data/PageTreatments.h"

#include "data/ContentsMarkup.h"
#include "data/DataObject.h"
#include "data/PageListRows.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"


namespace PageTreatments {

namespace {

const QString kHeadingMark = QStringLiteral("\u25B7");
const QString kIndexMark = QStringLiteral("\u25BA");
const QString kTextIndent = QStringLiteral("     ");
const QString kNameSeparator = QStringLiteral("/_/");

// `mark` followed by `text`, made in one piece of their joint size. (A sum
// of strings would take room for growth: twice the room over a whole book.)
QString rowText(const QString& mark, QStringView text)
{
    QString row;
    row.reserve(mark.size() + text.size());
    row += mark;
    row += text;
    return row;
}

// Index name and term of an item text "Name/_/term[/_/ignored]".
struct IndexItem {
    QString name;
    QString term;
};

IndexItem splitItem(QStringView itemText)
{
    const qsizetype first = itemText.indexOf(kNameSeparator);
    if (first < 0)
        return {itemText.toString(), QString()};
    const qsizetype termStart = first + kNameSeparator.size();
    const qsizetype second = itemText.indexOf(kNameSeparator, termStart);
    const qsizetype termLength = second < 0 ? itemText.size() - termStart : second - termStart;
    return {itemText.left(first).toString(), itemText.mid(termStart, termLength).toString()};
}

void recordEntry(DataObject& data, const IndexItem& item, qint64 pageIndex)
{
    const QString entry = item.term + QLatin1Char('\t') + QString::number(pageIndex);
    if (QString* entries = data.IndexDictionary.find(item.name)) {
        entries->append(QLatin1String("\t\t"));
        entries->append(entry);
        return;
    }
    data.IndexNames.append(item.name);
    data.IndexNature.append(indexNature(item.name, entry));
    data.IndexDictionary.setValue(item.name, entry);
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
                 DataObject& data, PageListRows& list, bool listOnly)
{
    for (const QStringView heading : ContentsMarkup::headings(contents)) {
        list.addPageRow(label, rowText(kHeadingMark, heading), pageIndex);
        if (!listOnly) {
            data.TableItem.append(heading.toString());
            data.TableItemNum.append(pageIndex);
        }
        ThrottledYield::yield();
    }
}

void mTreatIndex(const QString& contents, const QString& label, qint64 pageIndex,
                 DataObject& data, PageListRows& list, bool listOnly, bool showIndex)
{
    if (listOnly && !showIndex)
        return;
    for (const QStringView itemText : ContentsMarkup::indexItems(contents)) {
        if (showIndex) {
            QString item = itemText.toString();
            const qsizetype separator = item.indexOf(kNameSeparator);
            if (separator >= 0)
                item.replace(separator, kNameSeparator.size(), QStringLiteral(": "));
            list.addPageRow(label, rowText(kIndexMark, item), pageIndex);
        }
        if (!listOnly)
            recordEntry(data, splitItem(itemText), pageIndex);
        ThrottledYield::yield();
    }
}

void mTreatOtherData(const QString& contents, const QString& label, qint64 pageIndex,
                     DataObject& data, PageListRows& list, bool listOnly)
{
    const QString text = ContentsMarkup::pageText(contents);
    if (text.isEmpty())
        return;
    list.addPageRow(label, rowText(kTextIndent, text), pageIndex);
    if (!listOnly) {
        data.Contents.append(text);
        data.ContentsNum.append(pageIndex);
    }
}

} // namespace PageTreatments
