#pragma once
// One search in one data tab: the word in the tab's search field, the popup
// that the word calls for, the search that the popup's chosen row names, and
// the page found shown by selecting its first row in the tab's page list (or,
// when no row carries the page, by moving the page view to it).
#include <QString>

class DataObject;
class DataTabControls;

namespace SearchDispatch {

// The message left in the status line when a search finds nothing.
QString notFoundMessage();

// Runs the search of the tab's search field on the tab's data.
void mSearch(DataObject& data, DataTabControls& tab);

// Whether the word holds a digit 1 to 9 (a signature mark such as "a12").
bool mIsFormatSearchWord(const QString& word);

} // namespace SearchDispatch
