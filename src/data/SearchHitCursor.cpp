/*
 * Keeps one search's hits and walks them in a ring; holds() is true only with hits, which step()
 * needs.
 */
#include "data/SearchHitCursor.h"

bool SearchHitCursor::holds(const QString& word, Kind kind) const
{
    return !m_hits.isEmpty() && m_kind == kind && m_word == word;
}

void SearchHitCursor::start(const QString& word, Kind kind, QList<qint64> hits)
{
    m_word = word;
    m_kind = kind;
    m_hits = std::move(hits);
    m_position = m_hits.isEmpty() ? -1 : 0;
}

qint64 SearchHitCursor::step()
{
    Q_ASSERT(!m_hits.isEmpty());
    // With three hits the position runs 0, 1, 2, 0; a single hit stays at 0.
    m_position = (m_position < 0 || m_position >= m_hits.size() - 1) ? 0 : m_position + 1;
    return m_hits.at(m_position);
}

void SearchHitCursor::reset()
{
    m_word.clear();
    m_hits.clear();
    m_position = -1;
}
