// Book-page mapping: from a page number as printed in the book (Arabic, Roman
// as "12r", or "volume/page") to the page index of the first matching label.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"

namespace {

// `romans` holds the Roman value of every label that reads as no number, -1
// for the others.
qint64 firstRomanPage(const QList<qint64>& romans, qint64 value)
{
    for (qsizetype i = 0; i < romans.size(); ++i) {
        if (romans[i] == value && value >= 0)
            return i;
        ThrottledYield::yield();
    }
    return -1;
}

qint64 firstNumberPage(const QList<double>& numbers, double value)
{
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (numbers[i] == value)
            return i;
        ThrottledYield::yield();
    }
    return -1;
}

qint64 firstVolumePage(const QStringList& labels, qint64 volume, qint64 page)
{
    for (qsizetype i = 0; i < labels.size(); ++i) {
        if (DataObject::mGetBookPage_Vol(volume, page, labels[i]))
            return i;
        ThrottledYield::yield();
    }
    return -1;
}

} // namespace

qint64 DataObject::mGetBookPage(const QString& w)
{
    if (w.isEmpty())
        return -1;
    // No matching label gives -1, which the search reports as not found,
    // rather than a page past the end that would show the last page silently.
    // The walk gives the event loop turns, during which the list may be
    // rebuilt; it goes on over the labels as they were when it began.
    const QStringList labels = PageName;
    if (w.endsWith(QLatin1Char('r'), Qt::CaseInsensitive))
        return firstRomanPage(pSearchCache.romanValues(labels), Numbers::readInteger(w));
    if (!w.contains(QLatin1Char('/')))
        return firstNumberPage(pSearchCache.numbers(labels), Numbers::readNumber(w));
    const QStringList parts = w.split(QLatin1Char('/'));
    return firstVolumePage(labels, Numbers::readInteger(parts[0]), Numbers::readInteger(parts[1]));
}

bool DataObject::mGetBookPage_Vol(qint64 v, qint64 p, const QString& L)
{
    const QStringList parts = L.split(QLatin1Char('/'));
    if (parts.size() < 2)
        return false;
    return Numbers::readInteger(parts[0]) == v && Numbers::readInteger(parts[1]) == p;
}
