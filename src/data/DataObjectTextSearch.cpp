// The chapter-name and contents searches: every heading or page text that
// holds the word, accents folded and case ignored, appended to SearchResult.
#include "data/DataObject.h"

#include "data/ThrottledYield.h"
#include "modules/StringModule.h"

namespace {

void collectHits(const QStringList& texts, const QList<qint64>& pages, const QString& word,
                 QList<qint64>& hits)
{
    const QString folded = StringModule::mStrMod_RemoveAccentFromLetters(word);
    for (qsizetype i = 0; i < texts.size() && i < pages.size(); ++i) {
        if (StringModule::mStrMod_RemoveAccentFromLetters(texts[i]).contains(folded, Qt::CaseInsensitive))
            hits.append(pages[i]);
        ThrottledYield::yield();
    }
}

} // namespace

void DataObject::mSearchTableItem(const QString& w)
{
    collectHits(TableItem, TableItemNum, w, SearchResult);
}

void DataObject::mSearchContents(const QString& w)
{
    collectHits(Contents, ContentsNum, w, SearchResult);
}
