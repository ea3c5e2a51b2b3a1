// The index search. An index lists its terms in the order in which the book's
// pages carry them; the search takes that order as ascending (the headwords of
// a dictionary, a numbering that grows through the book) and returns the page
// of the matching term or of the entry just before where the word would stand.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"


#include <array>
#include <cmath>

namespace {

using Entries = QList<SearchCache::IndexEntry>;

void replaceFirst(QString& text, QLatin1String what, QLatin1String with)
{
    const qsizetype at = text.indexOf(what);
    if (at >= 0)
        text.replace(at, what.size(), with);
}

// Compares by Unicode code points. UTF-16 units already sort so, except that
// the units of surrogate pairs (characters past U+FFFF) must sort after U+E000
// to U+FFFF; the first differing unit is lifted accordingly.
int compareByCodePoints(QStringView a, QStringView b)
{
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        char16_t x = a[i].unicode();
        char16_t y = b[i].unicode();
        if (x == y)
            continue;
        auto lift = [](char16_t u) -> int {
            if (u >= 0xE000)
                return u - 0x800;
            if (u >= 0xD800)
                return u + 0x2000;
            return u;
        };
        return lift(x) < lift(y) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

qint64 searchBracketed(const Entries& entries, QString word)
{
    replaceFirst(word, QLatin1String(".]"), QLatin1String("]"));
    for (const SearchCache::IndexEntry& entry : entries) {
        QString term = entry.term.toString();
        replaceFirst(term, QLatin1String(".]"), QLatin1String("]"));
        if (term == word)
            return entry.page;
        ThrottledYield::yield();
    }
    return -1;
}

qint64 searchNumeric(const Entries& entries, const QString& word)
{
    const qint64 wanted = Numbers::readInteger(word);
    qint64 previous = 1;
    for (const SearchCache::IndexEntry& entry : entries) {
        const qint64 term = entry.number;
        if (term == wanted)
            return entry.page;
        if (term > wanted)
            return previous;
        previous = entry.page;
        ThrottledYield::yield();
    }
    return previous;
}

qint64 searchText(const Entries& entries, const QString& word, bool marked)
{
    qint64 previous = 1;
    for (const SearchCache::IndexEntry& entry : entries) {
        const QStringView key = marked ? entry.key : entry.term;
        const int order = compareByCodePoints(key, word);
        if (order == 0)
            return entry.page;
        if (order > 0)
            return previous;
        previous = entry.page;
        ThrottledYield::yield();
    }
    return previous;
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The double-letter signature marks "aa" to "bw" (without "bt"), and the
// symbol each becomes: the Greek small letters without the final sigma, then
// the parenthesized Latin capitals without N and U.
struct MarkPair {
    QString pair;
    QString symbol;
};

const std::array<MarkPair, 48>& markTable()
{
    static const std::array<MarkPair, 48> table = [] {
        std::array<MarkPair, 48> pairs;
        QList<char32_t> symbols;
        for (char32_t c = 0x03B1; c <= 0x03C9; ++c)
            if (c != 0x03C2)
                symbols.append(c);
        for (char32_t c = 0x1F110; c <= 0x1F129; ++c)
            if (c != 0x1F11D && c != 0x1F124)
                symbols.append(c);
        int k = 0;
        for (char first : {'a', 'b'}) {
            for (char second = 'a'; second <= 'z' && k < 48; ++second) {
                if (first == 'b' && second == 't')
                    continue;
                pairs[k].pair = QString(QLatin1Char(first)) + QLatin1Char(second);
                pairs[k].symbol = QString::fromUcs4(&symbols[k], 1);
                ++k;
            }
        }
        return pairs;
    }();
    return table;
}

// Whether `text` holds an "a" or a "b" in either case, with which every mark
// pair begins.
bool mayHoldMarkPair(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80 && ((u | 0x20) == u'a' || (u | 0x20) == u'b'))
            return true;
    }
    return false;
}

} // namespace

qint64 DataObject::mSearchIndex(const QString& indexName, const QString& w)
{
    // A name that no index has (a separator row, or a row saved before the
    // data's indexes changed) finds nothing.
    const QString* value = IndexDictionary.find(indexName);
    if (!value)
        return -1;
    const bool marked = indexName.startsWith(QLatin1Char('*'));
    QString word = SearchCache::comparable(w);
    if (marked)
        word = mFormatSearchWord(word);
    // The copy keeps the texts that the entries look into, whatever happens
    // to the cache during a turn of the event loop.
    const SearchCache::PreparedIndex index = pSearchCache.indexEntries(*value, marked);
    const Entries& entries = index.entries;
    if (word.startsWith(QLatin1Char('[')))
        return searchBracketed(entries, word);
    if (Numbers::readNumber(word) != 0.0)
        return searchNumeric(entries, word);
    return searchText(entries, word, marked);
}

QString DataObject::mFormatSearchWord(const QString& s)
{
    QString key;
    appendSortKey(key, s);
    return key;
}

void DataObject::appendSortKey(QString& out, QStringView s)
{
    qsizetype markLength = 0;
    while (markLength < s.size() && !isDigit(s[markLength])) {
        ++markLength;
        ThrottledYield::yield();
    }
    const QStringView mark = s.left(markLength);
    // Most marks hold no mark pair (see mTreatSig) and stand as they are.
    if (mayHoldMarkPair(mark))
        out += mTreatSig(mark.toString());
    else
        out += mark;
    const double number = std::round(Numbers::readNumber(s.mid(markLength)));
    // A whole number below 10^15 is written digit by digit; larger ones (a
    // long row of digits) as the number formatting writes them.
    if (number >= 0 && number < 1e15) {
        char digits[16];
        int count = 0;
        for (qint64 rest = qint64(number); rest > 0 || count == 0; rest /= 10)
            digits[count++] = char('0' + rest % 10);
        for (int pad = count; pad < 4; ++pad)
            out += QLatin1Char('0');
        while (count > 0)
            out += QLatin1Char(digits[--count]);
        return;
    }
    QString written = QString::number(number, 'f', 0);
    if (written.size() < 4)
        written.prepend(QString(4 - written.size(), QLatin1Char('0')));
    out += written;
}

QString DataObject::mTreatSig(const QString& s)
{
    // Every mark pair begins with "a" or "b"; most marks hold neither.
    if (!mayHoldMarkPair(s))
        return s;
    QString result = s;
    for (const MarkPair& mark : markTable()) {
        const qsizetype at = result.indexOf(mark.pair, 0, Qt::CaseInsensitive);
        if (at >= 0)
            result.replace(at, 2, mark.symbol);
    }
    return result;
}
