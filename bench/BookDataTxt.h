#pragma once
// The page table of a book's package as the benchmarks that open one write
// it, of the shape of a real one (a history of the Low Countries of 1,321
// pages): about 200 bytes and 2 markup items a line. Page labels in Arabic
// numbers; a heading every 20 pages; one or two persons on most pages (a text
// index, "</Persons/_/name/>"), a section number every other page (a numeric
// index, "</§/_/n/>"); then 15 to 30 words of text, a few of them accented.
// A fixed generator: the same table every run.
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
// Where the names of places and people begin in the vocabulary.
constexpr int kFirstName = 56;
constexpr int kNames = 16;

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
            text += "<<Chapter " + QByteArray::number(page / 20 + 1) + ". " + detail::paragraph(random, 4) + ">>";
        for (int n = 1 + random.bounded(2); n > 0; --n)
            text += "</Persons/_/" + QByteArray(detail::kVocabulary[detail::kFirstName + random.bounded(detail::kNames)])
                + ' ' + QByteArray::number(random.bounded(1, 40)) + "/>";
        if (page % 2 == 0)
            text += "</\xC2\xA7/_/" + QByteArray::number(page / 2 + 1) + "/>";
        text += detail::paragraph(random, 15 + random.bounded(16)) + '\n';
    }
    return text;
}

} // namespace BookDataTxt
