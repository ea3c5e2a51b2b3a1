// The index search. An index lists its terms in the order in which the book's
// pages carry them; the search takes that order as ascending (the headwords of
// a dictionary, a numbering that grows through the book) and returns the page
// of the matching term or of the entry just before where the word would stand.
#include "data/DataObject.h"

#include "data/IndexValueWalk.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"


#include <QVarLengthArray>

#include <algorithm>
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

// The prepared entries of an index, walked as IndexValueWalk walks a value.
class PreparedWalk {
public:
    explicit PreparedWalk(const Entries& entries)
        : m_entries(entries)
    {
    }
    bool next() { return ++m_at < m_entries.size(); }
    QStringView term() const { return m_entries[m_at].term; }
    int compareTerm(QStringView word) const { return compareByCodePoints(m_entries[m_at].term, word); }
    int compareKey(QStringView word) const { return compareByCodePoints(m_entries[m_at].key, word); }
    qint64 number() const { return m_entries[m_at].number; }
    qint64 page() const { return m_entries[m_at].page; }
    void remember() { m_remembered = m_at; }
    qint64 rememberedPage() const { return m_remembered < 0 ? 1 : m_entries[m_remembered].page; }

private:
    const Entries& m_entries;
    qsizetype m_at = -1;
    qsizetype m_remembered = -1;
};

template <typename Walk>
qint64 searchBracketed(Walk& walk, QString word)
{
    replaceFirst(word, QLatin1String(".]"), QLatin1String("]"));
    while (walk.next()) {
        QString term = walk.term().toString();
        replaceFirst(term, QLatin1String(".]"), QLatin1String("]"));
        if (term == word)
            return walk.page();
        ThrottledYield::yield();
    }
    return -1;
}

template <typename Walk>
qint64 searchNumeric(Walk& walk, const QString& word)
{
    const qint64 wanted = Numbers::readInteger(word);
    while (walk.next()) {
        const qint64 term = walk.number();
        if (term == wanted)
            return walk.page();
        if (term > wanted)
            break;
        walk.remember();
        ThrottledYield::yield();
    }
    return walk.rememberedPage();
}

template <typename Walk>
qint64 searchText(Walk& walk, const QString& word, bool marked)
{
    while (walk.next()) {
        const int order = marked ? walk.compareKey(word) : walk.compareTerm(word);
        if (order == 0)
            return walk.page();
        if (order > 0)
            break;
        walk.remember();
        ThrottledYield::yield();
    }
    return walk.rememberedPage();
}

template <typename Walk>
qint64 search(Walk& walk, const QString& word, bool marked, bool bracketed, bool numeric)
{
    if (bracketed)
        return searchBracketed(walk, word);
    if (numeric)
        return searchNumeric(walk, word);
    return searchText(walk, word, marked);
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The double-letter signature marks "aa" to "bw" (without "bt") become one
// symbol each: the Greek small letters without the final sigma, then the
// parenthesized Latin capitals without N and U.
constexpr int kMarkPairs = 48;

const std::array<char32_t, kMarkPairs>& markSymbols()
{
    static const std::array<char32_t, kMarkPairs> symbols = [] {
        std::array<char32_t, kMarkPairs> table{};
        int k = 0;
        for (char32_t c = 0x03B1; c <= 0x03C9; ++c)
            if (c != 0x03C2)
                table[size_t(k++)] = c;
        for (char32_t c = 0x1F110; c <= 0x1F129 && k < kMarkPairs; ++c)
            if (c != 0x1F11D && c != 0x1F124)
                table[size_t(k++)] = c;
        return table;
    }();
    return symbols;
}

// `c` case-folded; ASCII, as most marks are, without a table look-up.
char32_t caseFolded(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'A' && u <= u'Z')
        return char32_t(u | 0x20);
    return u < 0x80 ? char32_t(u) : QChar::toCaseFolded(char32_t(u));
}

// The place in the table of the mark pair that begins at `text[i]`, letter
// case ignored as a case-insensitive search ignores it; -1 for none.
int markPairAt(QStringView text, qsizetype i)
{
    const char32_t first = caseFolded(text[i]);
    if (first != U'a' && first != U'b')
        return -1;
    const char32_t second = caseFolded(text[i + 1]);
    if (second < U'a' || second > U'z')
        return -1;
    if (first == U'a')
        return int(second - U'a');
    if (second == U't')
        return -1;
    const int k = 26 + int(second - U'a') - (second > U't' ? 1 : 0);
    return k < kMarkPairs ? k : -1;
}

QChar* writeSymbol(QChar* to, char32_t symbol)
{
    if (QChar::requiresSurrogates(symbol)) {
        *to++ = QChar(QChar::highSurrogate(symbol));
        *to++ = QChar(QChar::lowSurrogate(symbol));
    } else {
        *to++ = QChar(char16_t(symbol));
    }
    return to;
}

// Writes `mark` with its mark pairs replaced at `to` and returns the end of
// what it wrote, never longer than `mark`. The definition replaces the first
// occurrence of each pair of the table in turn. A replacement never makes a
// new pair (its symbol stands between its neighbours), so the first
// occurrence of a pair in the text so far is its first one in `mark` that
// shares no letter with an earlier replacement. The places where pairs
// begin are therefore taken in the table's order, and left to right within
// a pair: one look at each place finds them all, however many pairs the
// table has.
QChar* writeMarksTreated(QChar* to, QStringView mark)
{
    const qsizetype n = mark.size();
    int pairCount = 0;
    int firstPair = -1;
    qsizetype firstAt = 0;
    for (qsizetype i = 0; i + 1 < n; ++i) {
        const int k = markPairAt(mark, i);
        if (k >= 0 && pairCount++ == 0) {
            firstPair = k;
            firstAt = i;
        }
    }
    if (pairCount == 0)
        return std::copy(mark.begin(), mark.end(), to);
    if (pairCount == 1) {
        // Most marks that hold a pair hold one.
        to = std::copy(mark.begin(), mark.begin() + firstAt, to);
        to = writeSymbol(to, markSymbols()[size_t(firstPair)]);
        return std::copy(mark.begin() + firstAt + 2, mark.end(), to);
    }
    // Each place where a pair begins, as (place in the table, place in the mark).
    QVarLengthArray<std::pair<qint8, qsizetype>, 16> pairs;
    for (qsizetype i = firstAt; i + 1 < n; ++i) {
        const int k = markPairAt(mark, i);
        if (k >= 0)
            pairs.append({qint8(k), i});
    }
    std::sort(pairs.begin(), pairs.end());
    QVarLengthArray<bool, 32> taken(n, false);
    QVarLengthArray<qint8, 32> replacedBy(n, qint8(-1));
    std::array<bool, kMarkPairs> replaced{};
    for (const auto& [k, i] : pairs) {
        if (replaced[size_t(k)] || taken[i] || taken[i + 1])
            continue;
        taken[i] = taken[i + 1] = true;
        replacedBy[i] = k;
        replaced[size_t(k)] = true;
    }
    for (qsizetype i = 0; i < n; ++i) {
        if (replacedBy[i] < 0) {
            *to++ = mark[i];
            continue;
        }
        to = writeSymbol(to, markSymbols()[size_t(replacedBy[i])]);
        ++i;
    }
    return to;
}

// Writes the number that `digits` begins with at `to`, with at least four
// digits, when it is a plain row of at most 15 digits, as most are: its
// digits then stand as they are, without their leading zeros. Returns the end
// of what it wrote, or nullptr for a number with a fraction, an exponent or
// more digits, which is read and rounded the long way.
QChar* writeWholeKeyNumber(QChar* to, QStringView digits)
{
    qsizetype count = 0;
    while (count < digits.size() && isDigit(digits[count]))
        ++count;
    const bool more = count < digits.size()
        && (digits[count] == QLatin1Char('.') || digits[count] == QLatin1Char('e') || digits[count] == QLatin1Char('E'));
    if (more || count > 15)
        return nullptr;
    qsizetype first = 0;
    while (first + 1 < count && digits[first] == QLatin1Char('0'))
        ++first;
    for (qsizetype pad = count - first; pad < 4; ++pad)
        *to++ = QLatin1Char('0');
    return std::copy(digits.begin() + first, digits.begin() + count, to);
}

// The number that `digits` begins with, rounded, as the number formatting
// writes it with at least four digits: the long way, for numbers with a
// fraction or an exponent and for long rows of digits.
QString writtenKeyNumber(QStringView digits)
{
    const double number = std::round(Numbers::readNumber(digits));
    QString written = number >= 0 && number < 1e15 ? QString::number(qint64(number))
                                                   : QString::number(number, 'f', 0);
    if (written.size() < 4)
        written.prepend(QString(4 - written.size(), QLatin1Char('0')));
    return written;
}

// Whether `text` holds two letters or more and an "a" or a "b" in either
// case, with which every mark pair begins.
bool mayHoldMarkPair(QStringView text)
{
    if (text.size() < 2)
        return false;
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
    const bool bracketed = word.startsWith(QLatin1Char('['));
    const bool numeric = !bracketed && Numbers::readNumber(word) != 0.0;
    // The copies keep the texts that the walks look into, whatever happens
    // to the data or the cache during a turn of the event loop.
    const std::optional<SearchCache::PreparedIndex> index = pSearchCache.indexEntries(*value, marked, numeric);
    if (!index) {
        const QString source = *value;
        IndexValueWalk walk(source);
        return search(walk, word, marked, bracketed, numeric);
    }
    PreparedWalk walk(index->entries);
    return search(walk, word, marked, bracketed, numeric);
}

QString DataObject::mFormatSearchWord(const QString& s)
{
    QString key;
    appendSortKey(key, s);
    return key;
}

QChar* DataObject::writeSortKey(QChar* to, QStringView s)
{
    qsizetype markLength = 0;
    while (markLength < s.size() && !isDigit(s[markLength]))
        ++markLength;
    const QStringView mark = s.left(markLength);
    // Most marks hold no mark pair (see mTreatSig) and stand as they are.
    QChar* const numberAt = mayHoldMarkPair(mark) ? writeMarksTreated(to, mark)
                                                  : std::copy(mark.begin(), mark.end(), to);
    return writeWholeKeyNumber(numberAt, s.mid(markLength));
}

void DataObject::appendSortKey(QString& out, QStringView s)
{
    ThrottledYield::yield();
    const qsizetype start = out.size();
    out.resize(start + s.size() + 4);
    if (QChar* end = writeSortKey(out.data() + start, s)) {
        out.truncate(end - out.constData());
        return;
    }
    qsizetype markLength = 0;
    while (markLength < s.size() && !isDigit(s[markLength]))
        ++markLength;
    const QStringView mark = s.left(markLength);
    QChar* end = writeMarksTreated(out.data() + start, mark);
    out.truncate(end - out.constData());
    out += writtenKeyNumber(s.mid(markLength));
}

QString DataObject::mTreatSig(const QString& s)
{
    // Every mark pair begins with "a" or "b"; most marks hold neither.
    if (!mayHoldMarkPair(s))
        return s;
    QString result(s.size(), Qt::Uninitialized);
    result.truncate(writeMarksTreated(result.data(), s) - result.constData());
    return result;
}
