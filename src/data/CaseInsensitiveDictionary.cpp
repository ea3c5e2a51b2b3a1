#include "data/CaseInsensitiveDictionary.h"

bool CaseInsensitiveDictionary::hasKey(const QString& key) const
{
    return m_slots.contains(fold(key));
}

QString CaseInsensitiveDictionary::value(const QString& key) const
{
    const QString* stored = find(key);
    return stored ? *stored : QString();
}

QString* CaseInsensitiveDictionary::find(const QString& key)
{
    const auto slot = m_slots.constFind(fold(key));
    return slot == m_slots.cend() ? nullptr : &m_values[*slot];
}

const QString* CaseInsensitiveDictionary::find(const QString& key) const
{
    const auto slot = m_slots.constFind(fold(key));
    return slot == m_slots.cend() ? nullptr : &m_values[*slot];
}

void CaseInsensitiveDictionary::setValue(const QString& key, const QString& value)
{
    if (QString* stored = find(key)) {
        *stored = value;
        return;
    }
    m_slots.insert(fold(key), m_keys.size());
    m_keys.append(key);
    m_values.append(value);
}

void CaseInsensitiveDictionary::clear()
{
    m_slots.clear();
    m_keys.clear();
    m_values.clear();
}
