#include "data/SearchDispatch.h"

#include "data/DataObject.h"
#include "data/DataTabControls.h"
#include "data/PageListRows.h"
#include "data/SearchPopup.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"


namespace SearchDispatch {

namespace {

enum TextRow { ChapterName = 0, ContentsRow = 1 };
enum NumberRow { BookPage = 0, PdfPage = 1 };

// The number popup serves numbers, bracketed words and, while a marked index
// ("*") is chosen in it, signature marks such as "a12".
bool usesNumberPopup(const QString& word, DataTabControls& tab)
{
    if (Numbers::readNumber(word) != 0.0 || word.startsWith(QLatin1Char('[')))
        return true;
    return mIsFormatSearchWord(word) && tab.SearchObjectPUNum().text().startsWith(QLatin1Char('*'));
}

// The page of an index row of a popup. No chosen row and the separator row
// name no index and so find nothing.
qint64 searchIndexRow(DataObject& data, const SearchPopup& popup, const QString& word)
{
    if (popup.listIndex() < SearchPopup::fixedRowCount)
        return -1;
    return data.mSearchIndex(popup.text(), word);
}

qint64 searchNumber(DataObject& data, DataTabControls& tab, const QString& word)
{
    const SearchPopup& popup = tab.SearchObjectPUNum();
    switch (popup.listIndex()) {
    case BookPage:
        return data.mGetBookPage(word);
    case PdfPage:
        return Numbers::toInteger(Numbers::readNumber(word) - 1.0);
    default:
        return searchIndexRow(data, popup, word);
    }
}

// Chapter names and contents step through the hits of the first search on
// each repeat, back to the first after the last.
qint64 stepThroughHits(DataObject& data, const QString& word, SearchHitCursor::Kind kind)
{
    SearchHitCursor& cursor = data.SearchResult;
    if (cursor.holds(word, kind))
        return cursor.step();
    QList<qint64> hits = kind == SearchHitCursor::Kind::ChapterNames ? data.mSearchTableItem(word)
                                                                     : data.mSearchContents(word);
    cursor.start(word, kind, std::move(hits));
    return cursor.currentPage();
}

qint64 searchText(DataObject& data, DataTabControls& tab, const QString& word)
{
    const SearchPopup& popup = tab.SearchObjectPU();
    switch (popup.listIndex()) {
    case ChapterName:
        return stepThroughHits(data, word, SearchHitCursor::Kind::ChapterNames);
    case ContentsRow:
        return stepThroughHits(data, word, SearchHitCursor::Kind::Contents);
    default:
        return searchIndexRow(data, popup, word);
    }
}

// The first row of the list whose tag is the page; -1 for none. The row count
// is asked afresh: the list may be rebuilt during a turn of the event loop.
int firstRowOf(const PageListRows& list, qint64 page)
{
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cellTag(row, 0) == page)
            return row;
        ThrottledYield::yield();
    }
    return -1;
}

} // namespace

QString notFoundMessage()
{
    return QStringLiteral("該当項目は見つかりませんでした。");
}

bool mIsFormatSearchWord(const QString& word)
{
    for (const QChar c : word) {
        if (c >= QLatin1Char('1') && c <= QLatin1Char('9'))
            return true;
        ThrottledYield::yield();
    }
    return false;
}

SearchOutcome mSearch(DataObject& data, DataTabControls& tab)
{
    const QString word = tab.searchWord();
    if (word.isEmpty())
        return {};
    // The search gives the event loop turns; the user's input waits for it
    // (see LongOperation), so the word and the list stay as they were.
    const qint64 page = usesNumberPopup(word, tab) ? searchNumber(data, tab, word) : searchText(data, tab, word);
    if (page == -1)
        return {SearchOutcome::Result::NotFound, -1, -1, notFoundMessage()};
    const int row = firstRowOf(tab.LB(), page);
    return {SearchOutcome::Result::Found, page, row, QString()};
}

} // namespace SearchDispatch
