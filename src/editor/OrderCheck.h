#pragma once
// The order check of row stepping: does the entry being confirmed follow the
// entry of the row before it, by alphabet or by number? Both entries are
// compared bare: without the automatic prefix and suffix, and without tags.
#include <QString>

namespace OrderCheck {

// The rows of the order popup.
enum Kind { None = 0, Alphabet = 1, Number = 2 };

// The row the selected row is compared with: `distance` rows above it (2 in
// "2 by 2" stepping, else 1); -1 when there is none (no single selection, or
// too near the top).
int comparisonRow(int selectedCount, int selectedRow, int distance);

struct Entries {
    QString current;    // the entry being confirmed, as typed
    QString previous;   // the stored entry of the comparison row
    bool withNext = false;  // the automatic prefix and suffix are on
    QString prefix;
    QString suffix;
};

// True when `entries.current` may be confirmed without asking: it follows
// `entries.previous` strictly, or there is nothing to compare. An empty
// entry on either side ends a sequence. The prefix and suffix are matched as
// plain text, without regard to letter case; a previous entry that does not
// hold them was confirmed without them, and the check does not apply.
bool isInOrder(Kind kind, Entries entries);

} // namespace OrderCheck
