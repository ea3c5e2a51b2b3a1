/*
 * Keeps keys and values in two parallel lists, with hashes leading to positions in them. A lookup
 * tries the exact spelling first, then the folded one. Entries are only appended, so positions
 * hold until clear().
 */
#include "data/CaseInsensitiveDictionary.h"

qsizetype CaseInsensitiveDictionary::slotOf(QStringView key) const
{
    const auto spelled = m_spellings.constFind(qHash(key));
    // Different keys can share a hash, so the stored spelling must match; otherwise folding
    // decides.
    if (spelled != m_spellings.cend() && m_keys[*spelled] == key)
        return *spelled;
    const auto slot = m_slots.constFind(fold(key));
    return slot == m_slots.cend() ? -1 : *slot;
}

bool CaseInsensitiveDictionary::hasKey(const QString& key) const
{
    return slotOf(key) >= 0;
}

QString CaseInsensitiveDictionary::value(const QString& key) const
{
    const QString* stored = find(key);
    return stored ? *stored : QString();
}

// The pointer holds only until a new key is stored or the dictionary is cleared.
QString* CaseInsensitiveDictionary::find(QStringView key)
{
    if (m_lastFound >= 0 && m_keys[m_lastFound] == key)
        return &m_values[m_lastFound];
    const qsizetype slot = slotOf(key);
    if (slot < 0)
        return nullptr;
    m_lastFound = slot;
    return &m_values[slot];
}

const QString* CaseInsensitiveDictionary::find(QStringView key) const
{
    const qsizetype slot = slotOf(key);
    return slot < 0 ? nullptr : &m_values[slot];
}

void CaseInsensitiveDictionary::setValue(const QString& key, const QString& value)
{
    if (QString* stored = find(key)) {
        *stored = value;
        return;
    }
    const qsizetype slot = m_keys.size();
    m_slots.insert(fold(key), slot);
    // Two spellings of one hash: the later is found by folding.
    const size_t spelling = qHash(QStringView(key));
    if (!m_spellings.contains(spelling))
        m_spellings.insert(spelling, slot);
    m_keys.append(key);
    m_values.append(value);
}

void CaseInsensitiveDictionary::clear()
{
    m_slots.clear();
    m_spellings.clear();
    // Left set, it would make the next find() index into the emptied lists.
    m_lastFound = -1;
    m_keys.clear();
    m_values.clear();
}
