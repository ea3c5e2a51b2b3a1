// The chapter-name and contents searches: every heading or page text that
// holds the word, accents folded and case ignored.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "data/SearchFolding.h"

namespace {

QList<qint64> collectHits(SearchCache& cache, const QStringList& list, const QList<qint64>& pages,
                          const QString& word)
{
    const QString folded = SearchFolding::caseFolded(word);
    // A copy of its own: the model's list may change while the event loop runs.
    const QStringList texts = list;
    const std::optional<SearchCache::FoldedTexts> prepared = cache.foldedTexts(texts);
    QList<qint64> hits;
    QString buffer;
    for (qsizetype i = 0; i < texts.size() && i < pages.size(); ++i) {
        QStringView text;
        if (prepared) {
            text = prepared->at(i);
        } else {
            // The buffer keeps its room from text to text.
            buffer.truncate(0);
            SearchFolding::appendCaseFolded(buffer, texts[i]);
            text = buffer;
        }
        if (text.contains(folded))
            hits.append(pages[i]);
        ThrottledYield::yield();
    }
    return hits;
}

} // namespace

QList<qint64> DataObject::mSearchTableItem(const QString& w)
{
    return collectHits(pSearchCache, TableItem, TableItemNum, w);
}

QList<qint64> DataObject::mSearchContents(const QString& w)
{
    return collectHits(pSearchCache, Contents, ContentsNum, w);
}
