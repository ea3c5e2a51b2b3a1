#include "data/SearchDispatch.h"

#include "data/DataObject.h"
#include "data/DataTabControls.h"
#include "data/PageListRows.h"
#include "data/SearchPopup.h"
#include "data/ThrottledYield.h"
#include "platform/core/Numbers.h"

#include <functional>
#include <optional>

namespace SearchDispatch {

namespace {

enum TextRow { ChapterName = 0, ContentsRow = 1 };
enum NumberRow { BookPage = 0, PdfPage = 1 };

// Whether the running search has been overtaken (see mSearch).
using Overtaken = std::function<bool()>;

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
// each repeat, back to the first after the last. The cursor is moved only by a
// search that has not been overtaken (see mSearch), so that a stale search
// never replaces the hits of a later word nor steps past the hit a later
// search showed. No page: the search was overtaken before it got here (the
// word was looked at with turns of the event loop) or while it gathered the hits.
std::optional<qint64> stepThroughHits(DataObject& data, const QString& word, SearchHitCursor::Kind kind,
                                      const Overtaken& overtaken)
{
    if (overtaken())
        return std::nullopt;
    SearchHitCursor& cursor = data.SearchResult;
    if (cursor.holds(word, kind))
        return cursor.step();
    QList<qint64> hits = kind == SearchHitCursor::Kind::ChapterNames ? data.mSearchTableItem(word)
                                                                     : data.mSearchContents(word);
    if (overtaken())
        return std::nullopt;
    cursor.start(word, kind, std::move(hits));
    return cursor.currentPage();
}

std::optional<qint64> searchText(DataObject& data, DataTabControls& tab, const QString& word,
                                 const Overtaken& overtaken)
{
    const SearchPopup& popup = tab.SearchObjectPU();
    switch (popup.listIndex()) {
    case ChapterName:
        return stepThroughHits(data, word, SearchHitCursor::Kind::ChapterNames, overtaken);
    case ContentsRow:
        return stepThroughHits(data, word, SearchHitCursor::Kind::Contents, overtaken);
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
    const quint64 search = ++data.pSearchesStarted;
    // While the search gives the event loop turns, the user may type another
    // word or press Find again; what this search found then no longer answers
    // the field, and the later search shows its own.
    const Overtaken overtaken = [&] { return tab.searchWord() != word || data.pSearchesStarted != search; };
    const bool numberPopup = usesNumberPopup(word, tab);
    const std::optional<qint64> found =
        numberPopup ? searchNumber(data, tab, word) : searchText(data, tab, word, overtaken);
    if (!found || overtaken())
        return {};
    const qint64 page = *found;
    if (page == -1)
        return {SearchOutcome::Result::NotFound, -1, -1, notFoundMessage()};
    const int row = firstRowOf(tab.LB(), page);
    if (overtaken())
        return {};
    return {SearchOutcome::Result::Found, page, row, QString()};
}

} // namespace SearchDispatch
