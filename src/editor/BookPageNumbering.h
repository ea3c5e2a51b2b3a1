#pragma once
// The book-page labels that "Write" puts into column 1 of a range of rows:
// counted up from a start value by one or two, in Arabic or Roman numerals,
// behind a volume number when one is chosen, or removed.
#include "data/EditorPageTable.h"

#include <QString>

#include <functional>

namespace BookPageNumbering {

// The rows of ChifferPU.
enum Form { NoForm = -1, Arabic = 0, Roman = 1, Remove = 2 };

struct Settings {
    qint64 first = 0;     // 0-based rows, both included
    qint64 last = -1;
    qint64 start = 1;     // the label of the first row
    qint64 step = 1;      // 1 ("normal") or 2 ("2 facing page")
    int form = Arabic;    // NoForm leaves the labels as they are
    int volume = 0;       // 0: none; n: every label begins with "n/"
};

// The label written for `counter`: "3/12", "XII", "" for Remove. Roman
// numerals exist from 1 to 999; 0 gives the empty numeral.
QString label(const Settings& settings, qint64 counter);

// Why the numbering cannot run over the range, worked out once before any
// row is written; empty when it can. Roman numbering refuses a negative
// start and a range whose last row would count beyond 999, and no form lets
// the counter run past the largest number.
QString refusal(const Settings& settings);

// Writes the labels of rows first to last (which must lie in the table and
// have passed refusal()). `progress` is told the number of rows done every
// ten rows; the event loop runs once per row so the window stays alive.
void write(EditorPageTable& table, const Settings& settings,
           const std::function<void(qint64 done)>& progress = {});

} // namespace BookPageNumbering
