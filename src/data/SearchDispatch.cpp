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
qint64 stepThroughHits(DataObject& data, DataTabControls& tab, const QString& word, bool chapters)
{
    if (data.SearchResult.isEmpty()) {
        if (chapters)
            data.mSearchTableItem(word);
        else
            data.mSearchContents(word);
        if (data.SearchResult.isEmpty())
            return -1;
        tab.setSearchCurrentPosition(0);
        return data.SearchResult.first();
    }
    qint64 position = tab.searchCurrentPosition();
    position = (position >= data.SearchResult.size() - 1 || position < 0) ? 0 : position + 1;
    tab.setSearchCurrentPosition(position);
    return data.SearchResult[position];
}

qint64 searchText(DataObject& data, DataTabControls& tab, const QString& word)
{
    const SearchPopup& popup = tab.SearchObjectPU();
    switch (popup.listIndex()) {
    case ChapterName:
        return stepThroughHits(data, tab, word, true);
    case ContentsRow:
        return stepThroughHits(data, tab, word, false);
    default:
        return searchIndexRow(data, popup, word);
    }
}

void showPage(DataTabControls& tab, qint64 page)
{
    PageListRows& list = tab.LB();
    list.setSelectedRow(-1);
    // The row count is asked afresh: the list may be rebuilt during a turn of
    // the event loop.
    for (int row = 0; row < list.rowCount(); ++row) {
        if (list.cellTag(row, 0) == page) {
            list.setSelectedRow(row);
            break;
        }
        ThrottledYield::yield();
    }
    if (list.selectedRow() < 0)
        tab.mPDFGoTo(page);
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

void mSearch(DataObject& data, DataTabControls& tab)
{
    const QString word = tab.searchWord();
    if (word.isEmpty())
        return;
    const bool numberPopup = usesNumberPopup(word, tab);
    tab.setStatusText(QString());
    const qint64 page = numberPopup ? searchNumber(data, tab, word) : searchText(data, tab, word);
    if (page == -1) {
        tab.setStatusText(notFoundMessage());
        return;
    }
    showPage(tab, page);
}

} // namespace SearchDispatch
