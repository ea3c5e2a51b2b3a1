// The chapter-name and contents searches: every heading or page text that
// holds the word, accents folded and case ignored, appended to SearchResult.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "modules/StringModule.h"

namespace {

void collectHits(const QStringList& foldedTexts, const QList<qint64>& pages, const QString& word,
                 QList<qint64>& hits)
{
    const QString folded = StringModule::mStrMod_RemoveAccentFromLetters(word).toCaseFolded();
    for (qsizetype i = 0; i < foldedTexts.size() && i < pages.size(); ++i) {
        if (foldedTexts[i].contains(folded))
            hits.append(pages[i]);
        ThrottledYield::yield();
    }
}

} // namespace

void DataObject::mSearchTableItem(const QString& w)
{
    collectHits(pSearchCache.foldedTexts(TableItem), TableItemNum, w, SearchResult);
}

void DataObject::mSearchContents(const QString& w)
{
    collectHits(pSearchCache.foldedTexts(Contents), ContentsNum, w, SearchResult);
}
