#include "data/IndexValueWalk.h"

#include "data/DataObject.h"
#include "data/SearchFolding.h"
#include "platform/core/Numbers.h"

#include <algorithm>

qint64 indexInteger(QStringView text)
{
    qint64 value = 0;
    qsizetype i = 0;
    for (; i < text.size() && i <= 15; ++i) {
        const char16_t u = text[i].unicode();
        if (u < u'0' || u > u'9')
            break;
        value = value * 10 + (u - u'0');
    }
    if (i > 0 && i == text.size() && i <= 15)
        return value;
    if (i == 0 && !text.isEmpty() && ((text[0].unicode() | 0x20) >= u'a' && (text[0].unicode() | 0x20) <= u'z'))
        return 0;
    return Numbers::readInteger(text);
}

// UTF-16 units already sort by code points, except that the units of
// surrogate pairs (characters past U+FFFF) must sort after U+E000 to U+FFFF;
// the first differing unit is lifted accordingly.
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

IndexValueWalk::IndexValueWalk(QStringView value)
    : m_value(value)
{
}

namespace {

// Folds a term of plain ASCII as compareTerm does, into `to`, and returns
// the end of what it wrote; nullptr for a term with any other character.
QChar* foldAscii(QChar* to, QStringView term)
{
    for (const QChar c : term) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return nullptr;
        if (u == u'-')
            continue;
        if (u >= u'a' && u <= u'z')
            u -= 32;
        *to++ = QChar(u);
    }
    return to;
}

} // namespace

QStringView IndexValueWalk::term()
{
    if (!m_termFolded) {
        // Most terms are plain ASCII and short: folded into room kept from
        // entry to entry.
        m_asciiTerm.resize(m_rawTerm.size());
        if (const QChar* end = foldAscii(m_asciiTerm.data(), m_rawTerm)) {
            m_termView = QStringView(m_asciiTerm.constData(), end);
        } else {
            SearchFolding::writeComparable(m_term, m_rawTerm);
            m_termView = m_term;
        }
        m_termFolded = true;
    }
    return m_termView;
}

QStringView IndexValueWalk::key()
{
    if (!m_keyMade) {
        const QStringView folded = term();
        // Written in place into room kept from entry to entry: a key is at
        // most its term and four more characters.
        if (m_key.size() < folded.size() + 4)
            m_key.resize(folded.size() + 4);
        QChar* const start = m_key.data();
        if (const QChar* end = DataObject::writeSortKey(start, folded)) {
            m_keyView = QStringView(start, end);
        } else {
            m_key.truncate(0);
            DataObject::appendSortKey(m_key, folded);
            m_keyView = m_key;
        }
        m_keyMade = true;
    }
    return m_keyView;
}

int IndexValueWalk::compareKey(QStringView word)
{
    return compareByCodePoints(key(), word);
}

qint64 IndexValueWalk::number()
{
    // A row of digits and a word that begins with a letter read the same
    // folded or not.
    const bool digits = !m_rawTerm.isEmpty() && std::all_of(m_rawTerm.begin(), m_rawTerm.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    const char16_t first = m_rawTerm.isEmpty() ? 0 : (m_rawTerm.front().unicode() | 0x20);
    if (digits || (first >= u'a' && first <= u'z'))
        return indexInteger(m_rawTerm);
    return indexInteger(term());
}

qint64 IndexValueWalk::pageOf(QStringView rawPage)
{
    return indexInteger(SearchFolding::comparable(rawPage));
}

qint64 IndexValueWalk::page() const
{
    return pageOf(m_rawPage);
}

qint64 IndexValueWalk::rememberedPage() const
{
    return m_anyRemembered ? pageOf(m_remembered) : 1;
}
