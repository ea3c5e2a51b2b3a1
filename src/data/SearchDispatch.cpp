#include "data/SearchDispatch.h"

#include "data/DataObject.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"


namespace SearchDispatch {

namespace {

// The number popup serves numbers, bracketed words and, while a marked index
// ("*") is chosen in it, signature marks such as "a12".
bool usesNumberPopup(const SearchRequest& request)
{
    const QString& word = request.word;
    if (Numbers::readNumber(word) != 0.0 || word.startsWith(QLatin1Char('[')))
        return true;
    return mIsFormatSearchWord(word) && request.numberRowName.startsWith(QLatin1Char('*'));
}

// The page of the index a popup's chosen row names. No chosen row and the
// separator row name no index and so find nothing.
qint64 searchIndexRow(DataObject& data, int row, const QString& indexName, const QString& word)
{
    if (row < SearchRequest::fixedRowCount)
        return -1;
    return data.mSearchIndex(indexName, word);
}

qint64 searchNumber(DataObject& data, const SearchRequest& request)
{
    switch (request.numberRow) {
    case SearchRequest::BookPage:
        return data.mGetBookPage(request.word);
    case SearchRequest::PdfPage:
        return Numbers::toInteger(Numbers::readNumber(request.word) - 1.0);
    default:
        return searchIndexRow(data, request.numberRow, request.numberRowName, request.word);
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

qint64 searchText(DataObject& data, const SearchRequest& request)
{
    switch (request.textRow) {
    case SearchRequest::ChapterName:
        return stepThroughHits(data, request.word, SearchHitCursor::Kind::ChapterNames);
    case SearchRequest::Contents:
        return stepThroughHits(data, request.word, SearchHitCursor::Kind::Contents);
    default:
        return searchIndexRow(data, request.textRow, request.textRowName, request.word);
    }
}

// The first row of the data's page list that shows the page; -1 for none.
int firstRowOf(const DataObject& data, qint64 page)
{
    const qsizetype row = data.RowPage.indexOf(page);
    return row < 0 ? -1 : int(row);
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

SearchOutcome mSearch(DataObject& data, const SearchRequest& request)
{
    if (request.word.isEmpty())
        return {};
    // The search gives the event loop turns; the user's input waits for it
    // (see LongOperation), so the data's rows stay as they were.
    const qint64 page = usesNumberPopup(request) ? searchNumber(data, request) : searchText(data, request);
    if (page == -1)
        return {SearchOutcome::Result::NotFound, -1, -1, notFoundMessage()};
    const int row = firstRowOf(data, page);
    return {SearchOutcome::Result::Found, page, row, QString()};
}

} // namespace SearchDispatch
