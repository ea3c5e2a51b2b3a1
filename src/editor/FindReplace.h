#pragma once
// Find and replace in the contents column of a range of rows, as plain text
// (case-sensitive, left to right, without overlaps) or as a regular
// expression (case-sensitive, multiline, every match replaced; "\1" in the
// replacement stands for the first group).
#include "data/EditorPageTable.h"

#include <QString>

#include <functional>

namespace FindReplace {

struct Pattern {
    QString find;
    QString replacement;
    bool regularExpression = false;
};

// Why `pattern` cannot be applied: a regular expression that does not
// compile (the message names the fault). Empty when it can.
QString refusal(const Pattern& pattern);

// `text` with every match of `pattern` replaced. An empty find text finds nothing.
QString replaceAll(const QString& text, const Pattern& pattern);

// Replaces in rows first to last (within the table, both included) and
// returns how many rows changed. `progress` is told the rows done every ten
// rows; the event loop runs once per row, so the list shows the changes as
// they are made. The pass ends early, keeping the rows done, once `stopped`
// answers true.
int replaceInRows(EditorPageTable& table, qint64 first, qint64 last, const Pattern& pattern,
                  const std::function<void(qint64 done)>& progress = {},
                  const std::function<bool()>& stopped = {});

} // namespace FindReplace
