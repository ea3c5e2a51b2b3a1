#include "data/SearchCache.h"

#include "data/DataObject.h"
#include "data/SearchFolding.h"
#include "modules/ThisAppliModule.h"
#include "platform/core/Numbers.h"

namespace {

bool sameText(const QString& a, const QString& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

bool sameList(const QStringList& a, const QStringList& b)
{
    return a.constData() == b.constData() && a.size() == b.size();
}

} // namespace

QStringList SearchCache::foldedTexts(const QStringList& texts)
{
    // Empty lists share no storage that could tell them apart; nothing to keep.
    if (texts.isEmpty())
        return {};
    for (const FoldedList& list : m_lists)
        if (sameList(list.source, texts))
            return list.folded;
    FoldedList prepared;
    prepared.source = texts;
    prepared.folded.reserve(texts.size());
    for (const QString& text : texts)
        prepared.folded.append(SearchFolding::caseFolded(text));
    // Two lists are searched; an outdated one is dropped rather than kept.
    m_lists.removeIf([](const FoldedList& list) { return list.source.isDetached(); });
    m_lists.append(prepared);
    return m_lists.last().folded;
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

SearchCache::PreparedIndex SearchCache::indexEntries(const QString& entries, bool marked)
{
    // Keyed by the value's storage: a shallow copy kept here shares it until
    // the value is written to.
    const void* key = entries.constData();
    auto found = m_indexes.find(key);
    if (found == m_indexes.end() || !sameText(found->source, entries)) {
        // The whole value is folded at once and then split: no TAB is folded,
        // so the entries are those of the value as it stands.
        PreparedIndex prepared;
        prepared.source = entries;
        prepared.folded = comparable(entries);
        const QStringView text(prepared.folded);
        prepared.entries.reserve(text.size() / 16 + 1);
        qsizetype start = 0;
        for (;;) {
            // An entry runs to the next pair of TABs; its term to its first
            // TAB, its page from there to its next TAB.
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
            const QStringView entry = text.mid(start, end - start);
            const qsizetype tab = firstTab < 0 ? -1 : firstTab - start;
            const QStringView term = tab < 0 ? entry : entry.left(tab);
            const QStringView page = tab < 0 ? QStringView()
                : entry.mid(tab + 1, (secondTab < 0 ? end : secondTab) - firstTab - 1);
            prepared.entries.append({term, Numbers::readInteger(page), Numbers::readInteger(term), {}});
            if (end >= text.size())
                break;
            start = end + 2;
        }
        found = m_indexes.insert(key, prepared);
    }
    if (marked && !found->keyed) {
        QList<qsizetype> ends;
        ends.reserve(found->entries.size());
        found->keys.reserve(found->folded.size() + 4 * found->entries.size());
        for (const IndexEntry& entry : found->entries) {
            DataObject::appendSortKey(found->keys, entry.term);
            ends.append(found->keys.size());
        }
        // The keys are all written before any view is taken into them.
        qsizetype start = 0;
        for (qsizetype i = 0; i < found->entries.size(); ++i) {
            found->entries[i].key = QStringView(found->keys).mid(start, ends[i] - start);
            start = ends[i];
        }
        found->keyed = true;
    }
    return *found;
}
