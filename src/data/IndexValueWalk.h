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
    QString m_key;
    bool m_termFolded = false;
    bool m_keyMade = false;
};
