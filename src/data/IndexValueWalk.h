#pragma once
// A walk over an index value as it is stored ("term TAB page" joined by two
// TABs), entry by entry, that folds each term only when the search asks for
// it. The first look-up in an index stops at the first entry past the word,
// so preparing every entry of a large index beforehand (folding the whole
// value into new memory, splitting it, making a key for every term) costs
// many times the walk itself. The entries and their texts are exactly those
// of the value folded as a whole (SearchCache::comparable) and then split:
// folding keeps every TAB, and only the hyphens it drops can bring two TABs
// together, which the walk reads as the pair of TABs that ends an entry.
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

// A term or a page read as a number, as Numbers::readInteger reads it; plain
// rows of digits and words that begin with a letter are read on the spot.
qint64 indexInteger(QStringView text);

// The order of two folded texts by Unicode code points: -1, 0 or 1.
int compareByCodePoints(QStringView a, QStringView b);

class IndexValueWalk {
public:
    explicit IndexValueWalk(QStringView value);

    // Moves to the next entry (the first one on the first call); false past
    // the last.
    bool next();
    // The entry's term folded as SearchCache::comparable folds it; valid
    // until the next move.
    QStringView term();
    // The order of the term against `word` (folded alike), by code points.
    // A term of plain ASCII, as most are, is folded only as far as it takes
    // to find the first difference.
    int compareTerm(QStringView word);
    // The order of the term's sort key (see DataObject::mFormatSearchWord)
    // against `word`.
    int compareKey(QStringView word);
    // The term read as a number.
    qint64 number();
    // The entry's page.
    qint64 page() const;
    // Remembers the entry as the one before the place of the word; its page
    // is given by rememberedPage, 1 while none is remembered.
    void remember() { m_remembered = m_rawPage; m_anyRemembered = true; }
    qint64 rememberedPage() const;

private:
    static qint64 pageOf(QStringView rawPage);
    QStringView key();

    QStringView m_value;
    qsizetype m_start = 0;
    bool m_finished = false;
    QStringView m_rawTerm;
    QStringView m_rawPage;
    QStringView m_remembered;
    bool m_anyRemembered = false;
    QString m_term;
    QVarLengthArray<QChar, 64> m_asciiTerm;
    QStringView m_termView;
    QString m_key;
    QStringView m_keyView;
    bool m_termFolded = false;
    bool m_keyMade = false;
};

// The two steps taken for every entry, defined here so that a search's loop
// makes no call for them.

inline bool IndexValueWalk::next()
{
    if (m_finished)
        return false;
    const qsizetype n = m_value.size();
    const QChar* text = m_value.data();
    qsizetype firstTab = -1;
    qsizetype secondTab = -1;
    qsizetype nextStart = -1;
    qsizetype end = m_start;
    for (; end < n; ++end) {
        if (text[end] != QLatin1Char('\t'))
            continue;
        // Hyphens between two TABs are dropped by folding: the TABs then
        // stand together and end the entry.
        qsizetype after = end + 1;
        while (after < n && text[after] == QLatin1Char('-'))
            ++after;
        if (after < n && text[after] == QLatin1Char('\t')) {
            nextStart = after + 1;
            break;
        }
        if (firstTab < 0)
            firstTab = end;
        else if (secondTab < 0)
            secondTab = end;
    }
    m_rawTerm = m_value.mid(m_start, (firstTab < 0 ? end : firstTab) - m_start);
    m_rawPage = firstTab < 0 ? QStringView()
                             : m_value.mid(firstTab + 1, (secondTab < 0 ? end : secondTab) - firstTab - 1);
    m_finished = nextStart < 0;
    m_start = nextStart;
    m_termFolded = false;
    m_keyMade = false;
    return true;
}

inline int IndexValueWalk::compareTerm(QStringView word)
{
    // Folding an ASCII character drops a hyphen and makes a small letter a
    // capital; an ASCII character sorts before any other unit, lifted or not.
    qsizetype at = 0;
    for (const QChar c : m_rawTerm) {
        char16_t u = c.unicode();
        if (u >= 0x80)
            return compareByCodePoints(term(), word);
        if (u == u'-')
            continue;
        if (u >= u'a' && u <= u'z')
            u -= 32;
        if (at == word.size())
            return 1;
        const char16_t w = word[at++].unicode();
        if (u != w)
            return u < w ? -1 : 1;
    }
    return at == word.size() ? 0 : -1;
}
