#pragma once
// A dictionary of text keys to text values whose keys are compared without
// regard to letter case. A key keeps the spelling under which it was first
// stored, and keys are listed in the order in which they were first stored.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class CaseInsensitiveDictionary {
public:
    bool hasKey(const QString& key) const;
    // The value stored under `key`; an empty text when there is none.
    QString value(const QString& key) const;
    // The stored value, to be read or grown in place; nullptr when there is none.
    // Growing a value in place matters: an index of a large book gathers tens of
    // thousands of entries one by one.
    QString* find(QStringView key);
    const QString* find(QStringView key) const;
    QString* find(const QString& key) { return find(QStringView(key)); }
    const QString* find(const QString& key) const { return find(QStringView(key)); }
    // Stores `value` under `key`, replacing the value of a key equal but for case.
    void setValue(const QString& key, const QString& value);
    void clear();
    qsizetype count() const { return m_keys.size(); }
    // The keys as first stored, in the order in which they were first stored.
    const QStringList& keys() const { return m_keys; }

private:
    static QString fold(QStringView key) { return key.toString().toCaseFolded(); }
    // The position of `key` in m_keys/m_values; -1 when it is not stored.
    qsizetype slotOf(QStringView key) const;

    QHash<QString, qsizetype> m_slots; // folded key -> position in m_keys/m_values
    // The hash of a key as first spelled -> its position. The reading of a
    // book's page table meets the same index names again and again, spelled
    // alike: they are found without being folded into a new text each time.
    QHash<size_t, qsizetype> m_spellings;
    QStringList m_keys;
    QList<QString> m_values;
    // The position last found for growing in place, spelled as stored: the
    // entries of one index often follow each other (a person named on page
    // after page), and a key equal to it is found without being hashed.
    qsizetype m_lastFound = -1;
};
