#pragma once
// What the searches of a data compute from its texts the same way on every
// search: the headings and page texts with their accents folded, and each
// index's entries with their terms folded, without hyphens and in capitals.
// The model's texts stay as read while a tab lives, so this is done once; a
// shallow copy of each source is kept beside its result, and since any write
// to a source detaches it from that copy, a changed source is noticed and
// prepared afresh. Results are handed out as (shared) copies, so that a search
// that gives the event loop a turn keeps its own even if another search runs
// meanwhile.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class SearchCache {
public:
    // Texts folded one after another into one block: a large book's tens of
    // thousands of page texts then cost one allocation rather than one each.
    struct FoldedTexts {
        QString block;
        QList<qsizetype> ends; // where each text ends in the block

        qsizetype size() const { return ends.size(); }
        QStringView at(qsizetype i) const
        {
            const qsizetype start = i == 0 ? 0 : ends[i - 1];
            return QStringView(block).mid(start, ends[i] - start);
        }
    };
    // `texts` with their accents folded and their letter case folded, element
    // by element, ready for a case-sensitive search of a word folded alike;
    // nothing the first time a list is asked for. Folding a large book's page
    // texts into new memory costs several times what one search of them does
    // (most of it the system's making that memory ready), so a list is folded
    // for keeps only once it is searched a second time, and its first search
    // folds each text in turn into a buffer of its own.
    std::optional<FoldedTexts> foldedTexts(const QStringList& texts);
    // Each text read as a number (see Numbers::readNumber), element by element.
    QList<double> numbers(const QStringList& texts);
    // The Roman value of each text that reads as the number 0 (see
    // ThisAppliModule::mThis_ArrabicChiffer), -1 for the others.
    QList<qint64> romanValues(const QStringList& texts);

    // The form in which the index search compares terms and words: accents
    // folded, hyphens removed, capitals.
    static QString comparable(QStringView text);

    // One entry; its texts lie in the texts of the PreparedIndex it belongs to.
    struct IndexEntry {
        QStringView term; // folded, without "-", in capitals
        qint64 page;      // the page index as stored, read as a number
        qint64 number;    // the term read as a number, its fraction dropped;
                          // read only for a numeric search
        QStringView key;  // the term's sort key (see DataObject::mFormatSearchWord),
                          // made only for a marked index
    };
    // An index value made ready: the whole value folded once, and its entries.
    // A copy keeps the texts that its entries look into.
    struct PreparedIndex {
        QString source;
        QString folded;           // the value folded as `comparable` does
        QString keys;             // the sort keys of the terms, one after another
        QList<IndexEntry> entries;
        bool made = false;        // the entries are made (not on a first look-up)
        bool keyed = false;       // the entries carry their sort keys
        bool numbered = false;    // the entries carry their terms' numbers
    };
    // The index value `entries` ("term TAB page" joined by two TABs), with the
    // sort keys of its terms when `marked`, and their terms read as numbers
    // when `numbered`. What a search does not compare is not made. Nothing
    // the first time a value is asked for: its first look-up walks the value
    // as it stands (IndexValueWalk), which costs a fraction of preparing it,
    // and a value looked up again is prepared for keeps.
    std::optional<PreparedIndex> indexEntries(const QString& entries, bool marked, bool numbered);

private:
    // `texts` folded into one block.
    static FoldedTexts folded(const QStringList& texts);
    // Gives the entries of `index` their sort keys.
    static void addSortKeys(PreparedIndex& index);

    struct FoldedList {
        QStringList source;
        std::optional<FoldedTexts> folded; // none while searched only once
    };

    struct NumberList {
        QStringList source;
        QList<double> numbers;
    };

    QList<FoldedList> m_lists;            // one per list searched (headings, page texts)
    NumberList m_numbers;                 // of the page labels
    struct RomanList {
        QStringList source;
        QList<qint64> values;
    };
    RomanList m_romans;                   // of the page labels
    QHash<const void*, PreparedIndex> m_indexes; // by the value's storage
};
