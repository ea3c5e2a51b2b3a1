// The chapter-name and contents searches: every heading or page text that
// holds the word, accents folded and case ignored, appended to SearchResult.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "data/SearchFolding.h"

namespace {

QList<qint64> collectHits(const QStringList& foldedTexts, const QList<qint64>& pages, const QString& word)
{
    const QString folded = SearchFolding::caseFolded(word);
    QList<qint64> hits;
    for (qsizetype i = 0; i < foldedTexts.size() && i < pages.size(); ++i) {
        if (foldedTexts[i].contains(folded))
            hits.append(pages[i]);
        ThrottledYield::yield();
    }
    return hits;
}

} // namespace

// The hits are gathered apart and added at the end. A search started while
// this one gives the event loop a turn (the search button pressed again)
// runs to its end first and leaves its hits; this one then stands down
// rather than add the same hits a second time.
void DataObject::mSearchTableItem(const QString& w)
{
    const quint64 search = ++pTextSearchesStarted;
    const QList<qint64> hits = collectHits(pSearchCache.foldedTexts(TableItem), TableItemNum, w);
    if (search == pTextSearchesStarted)
        SearchResult.append(hits);
}

void DataObject::mSearchContents(const QString& w)
{
    const quint64 search = ++pTextSearchesStarted;
    const QList<qint64> hits = collectHits(pSearchCache.foldedTexts(Contents), ContentsNum, w);
    if (search == pTextSearchesStarted)
        SearchResult.append(hits);
}
