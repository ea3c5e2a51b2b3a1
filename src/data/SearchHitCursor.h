#pragma once
// Where a repeated chapter-name or contents search of a data stands. The first
// search of a word gathers every hit and shows the first; pressing Find again
// with the same word and the same kind of search steps to the next hit without
// searching again, and after the last back to the first. Another word or the
// other kind of search gathers afresh; so does any search after reset().
#include <QList>
#include <QString>
#include <QtGlobal>

class SearchHitCursor {
public:
    enum class Kind { ChapterNames, Contents };

    // Whether the cursor holds the hits of `word` searched as `kind`, so that
    // a search of them steps on rather than searching again.
    bool holds(const QString& word, Kind kind) const;
    // Takes the hits of a fresh search of `word` as `kind`; the first becomes
    // the current one. No hits leave the cursor empty.
    void start(const QString& word, Kind kind, QList<qint64> hits);
    // Moves to the next hit, from the last back to the first, and returns its
    // page. Only for a cursor that holds hits.
    qint64 step();
    // Forgets the hits: the next search gathers afresh (the search word changed).
    void reset();

    bool isEmpty() const { return m_hits.isEmpty(); }
    // The pages found, in the order found.
    const QList<qint64>& hits() const { return m_hits; }
    // The position in hits() of the hit shown last; -1 before any.
    qint64 position() const { return m_position; }
    // The page of the hit shown last; -1 before any.
    qint64 currentPage() const { return m_position < 0 ? -1 : m_hits.value(m_position, -1); }

private:
    QString m_word;
    Kind m_kind = Kind::ChapterNames;
    QList<qint64> m_hits;
    qint64 m_position = -1;
};
