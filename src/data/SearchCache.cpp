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

QList<SearchCache::IndexEntry> SearchCache::indexEntries(const QString& entries, bool marked)
{
    // Keyed by the value's storage: a shallow copy kept here shares it until
    // the value is written to.
    const void* key = entries.constData();
    auto found = m_indexes.find(key);
    if (found == m_indexes.end() || !sameText(found->source, entries)) {
        PreparedIndex prepared;
        prepared.source = entries;
        for (QStringView entry : QStringView(entries).split(u"\t\t")) {
            const qsizetype tab = entry.indexOf(QLatin1Char('\t'));
            QStringView page = tab < 0 ? QStringView() : entry.mid(tab + 1);
            const qsizetype secondTab = page.indexOf(QLatin1Char('\t'));
            if (secondTab >= 0)
                page = page.left(secondTab);
            IndexEntry prepared_entry;
            prepared_entry.term = comparable(tab < 0 ? entry : entry.left(tab));
            prepared_entry.page = Numbers::readInteger(page.toString());
            prepared_entry.number = Numbers::readInteger(prepared_entry.term);
            prepared.entries.append(prepared_entry);
        }
        found = m_indexes.insert(key, prepared);
    }
    if (marked && !found->keyed) {
        for (IndexEntry& entry : found->entries)
            entry.key = DataObject::mFormatSearchWord(entry.term);
        found->keyed = true;
    }
    return found->entries;
}
