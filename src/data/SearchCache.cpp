#include "data/SearchCache.h"

#include "data/DataObject.h"
#include "data/IndexValueWalk.h"
#include "data/SearchFolding.h"
#include "data/ThrottledYield.h"
#include "modules/ThisAppliModule.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <vector>

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

bool sameList(const QStringList& a, const QStringList& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

// The number of entries in an index value: one more than its pairs of TABs,
// each pair counted where the split of the value finds it.
qsizetype entryCount(QStringView text)
{
    qsizetype count = 1;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('\t') && text[i + 1] == QLatin1Char('\t')) {
            ++count;
            ++i;
        }
    }
    return count;
}

// The entries of a folded index value, split where the value's pairs of
// TABs stand: an entry's term runs to its first TAB, its page from there to
// its next TAB.
QList<SearchCache::IndexEntry> splitEntries(QStringView text)
{
    QList<SearchCache::IndexEntry> entries(entryCount(text));
    SearchCache::IndexEntry* entry = entries.data();
    qsizetype start = 0;
    for (;;) {
        qsizetype firstTab = -1;
        qsizetype secondTab = -1;
        qsizetype end = start;
        for (; end < text.size(); ++end) {
            if (text[end] != QLatin1Char('\t'))
                continue;
            if (end + 1 < text.size() && text[end + 1] == QLatin1Char('\t'))
                break;
            if (firstTab < 0)
                firstTab = end;
            else if (secondTab < 0)
                secondTab = end;
        }
        const QStringView term = text.mid(start, (firstTab < 0 ? end : firstTab) - start);
        const QStringView page = firstTab < 0 ? QStringView()
            : text.mid(firstTab + 1, (secondTab < 0 ? end : secondTab) - firstTab - 1);
        *entry++ = {term, indexInteger(page), 0, {}};
        if (end >= text.size())
            return entries;
        start = end + 2;
    }
}

} // namespace

std::optional<SearchCache::FoldedTexts> SearchCache::foldedTexts(const QStringList& texts)
{
    // Empty lists share no storage that could tell them apart; nothing to keep.
    if (texts.isEmpty())
        return FoldedTexts();
    // Two lists are searched; an outdated one is dropped rather than kept.
    m_lists.removeIf([](const FoldedList& list) { return list.source.isDetached(); });
    auto known = std::find_if(m_lists.begin(), m_lists.end(),
                              [&](const FoldedList& list) { return sameList(list.source, texts); });
    if (known == m_lists.end()) {
        m_lists.append({texts, std::nullopt});
        return std::nullopt;
    }
    if (!known->folded)
        known->folded = folded(texts);
    return known->folded;
}

SearchCache::FoldedTexts SearchCache::folded(const QStringList& texts)
{
    // Folding keeps the length of almost every text: the room of them all,
    // taken at once, is seldom outgrown.
    qsizetype total = 0;
    for (const QString& text : texts)
        total += text.size();
    FoldedTexts folded;
    folded.block.reserve(total);
    folded.ends.reserve(texts.size());
    for (const QString& text : texts) {
        SearchFolding::appendCaseFolded(folded.block, text);
        folded.ends.append(folded.block.size());
    }
    return folded;
}

QString SearchCache::comparable(QStringView text)
{
    return SearchFolding::comparable(text);
}

QList<double> SearchCache::numbers(const QStringList& texts)
{
    if (!sameList(m_numbers.source, texts) || texts.isEmpty()) {
        m_numbers.source = texts;
        m_numbers.numbers.clear();
        m_numbers.numbers.reserve(texts.size());
        for (const QString& text : texts)
            m_numbers.numbers.append(Numbers::readNumber(text));
    }
    return m_numbers.numbers;
}

QList<qint64> SearchCache::romanValues(const QStringList& texts)
{
    if (!sameList(m_romans.source, texts) || texts.isEmpty()) {
        const QList<double> read = numbers(texts);
        m_romans.source = texts;
        m_romans.values.clear();
        m_romans.values.reserve(texts.size());
        for (qsizetype i = 0; i < texts.size(); ++i)
            m_romans.values.append(read[i] == 0.0 ? ThisAppliModule::mThis_ArrabicChiffer(texts[i]) : -1);
    }
    return m_romans.values;
}

std::optional<SearchCache::PreparedIndex> SearchCache::indexEntries(const QString& entries, bool marked,
                                                                    bool numbered)
{
    // Keyed by the value's storage: a shallow copy kept here shares it until
    // the value is written to.
    const void* key = entries.constData();
    auto found = m_indexes.find(key);
    if (found == m_indexes.end() || !sameText(found->source, entries)) {
        PreparedIndex seen;
        seen.source = entries;
        m_indexes.insert(key, seen);
        return std::nullopt;
    }
    if (!found->made) {
        // The whole value is folded at once and then split: no TAB is folded,
        // so the entries are those of the value as it stands.
        PreparedIndex prepared;
        prepared.source = entries;
        prepared.folded = comparable(entries);
        prepared.entries = splitEntries(prepared.folded);
        prepared.made = true;
        found = m_indexes.insert(key, prepared);
    }
    if (numbered && !found->numbered) {
        for (IndexEntry& entry : found->entries)
            entry.number = indexInteger(entry.term);
        found->numbered = true;
    }
    if (marked && !found->keyed)
        addSortKeys(*found);
    return *found;
}

void SearchCache::addSortKeys(PreparedIndex& index)
{
    // The keys are all written before any view is taken into them.
    const qsizetype count = index.entries.size();
    IndexEntry* entries = index.entries.data();
    std::vector<qsizetype> ends(static_cast<size_t>(count));
    QString& keys = index.keys;
    // A key mostly fits in its term and four more characters: the keys
    // are written in place into that room, and only when one needs more
    // are they appended one by one.
    keys.resize(index.folded.size() + 4 * count);
    QChar* to = keys.data();
    for (qsizetype i = 0; i < count && to; ++i) {
        ThrottledYield::yield();
        to = DataObject::writeSortKey(to, entries[i].term);
        if (to)
            ends[size_t(i)] = to - keys.constData();
    }
    if (to) {
        keys.truncate(to - keys.constData());
    } else {
        keys.clear();
        for (qsizetype i = 0; i < count; ++i) {
            DataObject::appendSortKey(keys, entries[i].term);
            ends[size_t(i)] = keys.size();
        }
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < count; ++i) {
        entries[i].key = QStringView(keys).mid(start, ends[size_t(i)] - start);
        start = ends[size_t(i)];
    }
    index.keyed = true;
}
