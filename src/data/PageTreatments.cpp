#include "data/PageTreatments.h"

#include "data/DataObject.h"
#include "data/PageListRows.h"
#include "data/ThrottledYield.h"
#include "modules/StringModule.h"
#include "platform/core/Numbers.h"

#include <QStringList>

namespace PageTreatments {

namespace {

const QString kHeadingMark = QStringLiteral("\u25B7");
const QString kIndexMark = QStringLiteral("\u25BA");
const QString kTextIndent = QStringLiteral("     ");
const QString kNameSeparator = QStringLiteral("/_/");

// Index name and term of an item text "Name/_/term[/_/ignored]".
struct IndexItem {
    QString name;
    QString term;
};

IndexItem splitItem(const QString& itemText)
{
    const qsizetype first = itemText.indexOf(kNameSeparator);
    if (first < 0)
        return {itemText, QString()};
    const qsizetype termStart = first + kNameSeparator.size();
    const qsizetype second = itemText.indexOf(kNameSeparator, termStart);
    const qsizetype termLength = second < 0 ? -1 : second - termStart;
    return {itemText.left(first), itemText.mid(termStart, termLength)};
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
    // Most pages hold no heading; skip the pattern search for them.
    if (!contents.contains(QLatin1String("<<")))
        return;
    QStringList headings;
    StringModule::mStrMod_GrepMBS_GetAll(contents, QStringLiteral("<<(.+?)>>"), headings);
    for (const QString& heading : headings) {
        list.addPageRow(label, kHeadingMark + heading, pageIndex);
        if (!listOnly) {
            data.TableItem.append(heading);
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
    if (!contents.contains(QLatin1String("</")))
        return;
    QStringList items;
    StringModule::mStrMod_GrepMBS_GetAll(contents, QStringLiteral("</(.+?)/>"), items);
    for (const QString& itemText : items) {
        if (showIndex) {
            QString rowText = itemText;
            const qsizetype separator = rowText.indexOf(kNameSeparator);
            if (separator >= 0)
                rowText.replace(separator, kNameSeparator.size(), QStringLiteral(": "));
            list.addPageRow(label, kIndexMark + rowText, pageIndex);
        }
        if (!listOnly)
            recordEntry(data, splitItem(itemText), pageIndex);
        ThrottledYield::yield();
    }
}

void mTreatOtherData(const QString& contents, const QString& label, qint64 pageIndex,
                     DataObject& data, PageListRows& list, bool listOnly)
{
    QString text = contents;
    if (text.contains(QLatin1String("<<")))
        text = StringModule::mStrMod_GrepMBS_ReplaceAll(text, QStringLiteral("<<.+?>>"), QString());
    if (text.contains(QLatin1String("</")))
        text = StringModule::mStrMod_GrepMBS_ReplaceAll(text, QStringLiteral("</.+?/>"), QString());
    // Unicode white space, the ideographic space of Japanese texts included.
    text = text.trimmed();
    if (text.isEmpty())
        return;
    list.addPageRow(label, kTextIndent + text, pageIndex);
    if (!listOnly) {
        data.Contents.append(text);
        data.ContentsNum.append(pageIndex);
    }
}

} // namespace PageTreatments
