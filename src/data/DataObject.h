#pragma once
// The in-memory model of one open data: the book-page label of every page, the
// chapter headings and page texts with their pages, the indexes, where the
// last chapter-name or contents search stands in its hits, which page each
// row of its page list shows, the data's name, package folder and PDF, and the
// four package settings; with the page mapping, the searches and the index
// export that work on it.
//
// A page index is the 0-based position of a page among the lines of Data.txt
// that the reader keeps; it stands for the PDF page of the same index.
#include "data/CaseInsensitiveDictionary.h"
#include "data/SearchCache.h"
#include "data/SearchHitCursor.h"

#include <QList>
#include <QString>
#include <QStringList>

class DataObject {
public:
    DataObject() = default;
    DataObject(const DataObject&) = delete;
    DataObject& operator=(const DataObject&) = delete;

    // Gives the object an empty index dictionary and no scale factor. The
    // owner calls it right after making the object.
    void Constructor();

    // Page index of the first page whose label matches the book page `w`
    // (a number, a Roman page "12r", or "volume/page"); -1 when `w` is empty
    // or no label matches.
    qint64 mGetBookPage(const QString& w);
    // The page of every page text that holds `w`, in page order.
    QList<qint64> mSearchContents(const QString& w);
    // The page of `w` in the index `indexName`: the page of the matching entry,
    // or of the entry before the place where `w` would stand; -1 when nothing
    // is found (a bracketed word without a match, or no index of that name).
    qint64 mSearchIndex(const QString& indexName, const QString& w);
    // The page of every heading that holds `w`, in page order (a page with two
    // such headings twice).
    QList<qint64> mSearchTableItem(const QString& w);
    // Writes the terms of every index, one file per index, into a new folder
    // inside `chosenFolder`; returns the message that tells the user it is
    // done. Throws IOError, keeping nothing of an export cut short.
    QString mExportIndex(const QString& chosenFolder);
    // What the user is asked before choosing the folder of an index export.
    static QString exportIndexPrompt();
    // `s` with its double-letter signature marks replaced by one symbol each.
    static QString mTreatSig(const QString& s);
    // The sort key of `s`: its leading letters (marks replaced) and its number
    // written with at least four digits.
    static QString mFormatSearchWord(const QString& s);
    // Appends the sort key of `s` to `out`, as mFormatSearchWord makes it.
    static void appendSortKey(QString& out, QStringView s);
    // Writes the sort key of `s` at `to`, which has room for s.size() + 4
    // characters, and returns where it ends; nullptr for a key that may need
    // more room (its number has a fraction, an exponent or many digits),
    // which appendSortKey writes.
    static QChar* writeSortKey(QChar* to, QStringView s);
    // Whether the label `L` reads as volume `v`, page `p` ("2/45").
    static bool mGetBookPage_Vol(qint64 v, qint64 p, const QString& L);

    // The plain text of each page that has text, in page order.
    QStringList Contents;
    // The book-page label of every page: element i is the label of page index i.
    QStringList PageName;
    // Index name -> the index's entries: "term TAB page" joined by two TABs,
    // in the order the book's pages carry them.
    CaseInsensitiveDictionary IndexDictionary;
    // Parallel to IndexNames: 1 for a numeric index, 0 for a text index.
    QList<qint64> IndexNature;
    // The hits of the last chapter-name or contents search and the one shown
    // last; a repeated search steps through them.
    SearchHitCursor SearchResult;
    // The chapter headings in page order, and the page index of each.
    QStringList TableItem;
    QList<qint64> TableItemNum;
    // Parallel to Contents: the page index of each page text.
    QList<qint64> ContentsNum;
    // The package folder's name without its ".pkg".
    QString DataName;
    // The data's PDF file (absolute path; empty for none).
    QString PDFFi;
    // The data's package folder (absolute path; empty for none).
    QString DataPackageFi;
    // Every index name once, in the order first met.
    QStringList IndexNames;
    // The package settings in the order of PkgSettings.txt: text-popup row,
    // number-popup row, page-size setting, index rows shown. At least four.
    QList<qint64> PkgPref{0, 0, 0, 0};

    // The page that each row of the data's page list shows: element r is the
    // page index of row r. Made by the reading and each re-listing, together
    // with the rows that the tab lists.
    QList<qint64> RowPage;
    // The texts and index entries as the searches compare them, prepared once.
    SearchCache pSearchCache;
};
