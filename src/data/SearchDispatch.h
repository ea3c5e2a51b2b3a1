#pragma once
// One search in one data tab: the popup that the word calls for, the search
// that the popup's chosen row names, and the first row of the data's page list
// that shows the page found (DataObject::RowPage). The search is given what
// the user asked and returns what it found; the tab shows it.
#include "data/SearchOutcome.h"
#include "data/SearchRequest.h"

#include <QString>

class DataObject;

namespace SearchDispatch {

// The message left in the status line when a search finds nothing.
QString notFoundMessage();

// Runs the search asked for on the data. An empty word finds Nothing. A
// chapter-name or contents search moves the data's hit cursor
// (DataObject::SearchResult).
SearchOutcome mSearch(DataObject& data, const SearchRequest& request);

// Whether the word holds a digit 1 to 9 (a signature mark such as "a12").
bool mIsFormatSearchWord(const QString& word);

} // namespace SearchDispatch
