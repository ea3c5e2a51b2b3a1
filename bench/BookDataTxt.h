#pragma once
// The page table of a book's package, as the benchmarks that open one write
// it: a history of the Low Countries with page labels in Arabic numbers, a
// heading every 20 pages, a person on about half of the pages (a text index),
// a section number every 5 pages (a numeric index) and 60 to 140 words of
// text on each. A fixed generator: the same table every run.
#include <QByteArray>
#include <QRandomGenerator>

#include <iterator>

namespace BookDataTxt {

namespace detail {

// The words of the history, a few of them accented.
inline const char* const kVocabulary[] = {
    "the", "of", "and", "to", "in", "a", "that", "was", "his", "by", "with", "for", "as", "on",
    "which", "from", "their", "were", "had", "this", "they", "not", "but", "at", "all", "who",
    "king", "duke", "count", "city", "council", "war", "peace", "treaty", "church", "abbey",
    "bishop", "merchants", "guild", "cloth", "harbour", "siege", "army", "fleet", "provinces",
    "estates", "charter", "privileges", "revolt", "taxes", "trade", "river", "walls", "year",
    "Ghent", "Bruges", "Antwerp", "Li\xC3\xA8ge", "Brabant", "Flanders", "Hainaut", "Namur",
    "Philip", "Charles", "Margaret", "Maximilian", "Jacqueline", "Orange", "Burgundy", "Habsburg",
    "r\xC3\xA9gent", "\xC3\xA9" "chevins", "ch\xC3\xA2telain", "fran\xC3\xA7" "aise", "M\xC3\xBCnster",
};

inline QByteArray paragraph(QRandomGenerator& random, int words)
{
    QByteArray text;
    for (int i = 0; i < words; ++i) {
        if (i > 0)
            text += i % 17 == 0 ? ". " : (i % 7 == 0 ? ", " : " ");
        text += kVocabulary[random.bounded(int(std::size(kVocabulary)))];
    }
    return text + '.';
}

} // namespace detail

// The Data.txt of a book of `pages` pages.
inline QByteArray make(int pages)
{
    QRandomGenerator random(224);
    QByteArray text;
    for (int page = 0; page < pages; ++page) {
        text += QByteArray::number(page + 1) + '\t';
        if (page % 20 == 0)
            text += "<<Chapter " + QByteArray::number(page / 20 + 1) + ". " + detail::paragraph(random, 5) + ">>";
        if (random.bounded(2) == 0)
            text += "</Persons/_/" + QByteArray(detail::kVocabulary[56 + random.bounded(16)]) + ' '
                + QByteArray::number(page) + "/>";
        if (page % 5 == 0)
            text += "</Sections/_/" + QByteArray::number(page / 5 + 1) + "/>";
        text += detail::paragraph(random, 60 + random.bounded(81)) + '\n';
    }
    return text;
}

} // namespace BookDataTxt
