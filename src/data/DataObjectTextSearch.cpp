// The chapter-name and contents searches: every heading or page text that
// holds the word, accents folded and case ignored.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "data/SearchFolding.h"

namespace {

QList<qint64> collectHits(const SearchCache::FoldedTexts& foldedTexts, const QList<qint64>& pages,
                          const QString& word)
{
    const QString folded = SearchFolding::caseFolded(word);
    QList<qint64> hits;
    for (qsizetype i = 0; i < foldedTexts.size() && i < pages.size(); ++i) {
        if (foldedTexts.at(i).contains(folded))
            hits.append(pages[i]);
        ThrottledYield::yield();
    }
    return hits;
}

} // namespace

QList<qint64> DataObject::mSearchTableItem(const QString& w)
{
    return collectHits(pSearchCache.foldedTexts(TableItem), TableItemNum, w);
}

QList<qint64> DataObject::mSearchContents(const QString& w)
{
    return collectHits(pSearchCache.foldedTexts(Contents), ContentsNum, w);
}
