#pragma once
// The keys of the program's lists, for a user without a mouse: Tab and
// Shift+Tab leave a list for the next control (a table view would otherwise
// walk its cells with them and keep the focus for good), the arrow keys move
// between its rows, and Return or Enter on a row does what a double-click on
// it does.
#include <functional>

class QAbstractItemView;

namespace ListKeys {

// Tab hands the focus on; the arrows move the current row.
void handTabOn(QAbstractItemView* list);
// Return or Enter, on a list that has a current row, selects that row and
// runs `open`, the list's double-click handler.
void openOnReturn(QAbstractItemView* list, std::function<void()> open);

} // namespace ListKeys
