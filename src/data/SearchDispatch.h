#pragma once
// One search in one data tab: the word in the tab's search field, the popup
// that the word calls for, the search that the popup's chosen row names, and
// the first row of the tab's page list that carries the page found. The search
// changes no control; it returns what it found for the tab to show.
#include "data/SearchOutcome.h"

#include <QString>

class DataObject;
class DataTabControls;

namespace SearchDispatch {

// The message left in the status line when a search finds nothing.
QString notFoundMessage();

// Runs the search of the tab's search field on the tab's data. A chapter-name
// or contents search moves the data's hit cursor (DataObject::SearchResult).
// The search gives the event loop turns; when by its end the field holds
// another word, or a later search of the data has started, the outcome is
// Nothing.
SearchOutcome mSearch(DataObject& data, DataTabControls& tab);

// Whether the word holds a digit 1 to 9 (a signature mark such as "a12").
bool mIsFormatSearchWord(const QString& word);

} // namespace SearchDispatch
