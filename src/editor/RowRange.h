#pragma once
// The range of rows that "Write" and the Special popup work on, as the range
// fields StartTF and EndTF hold it: 1-based PDF pages, both ends included.
#include <QString>

namespace RowRange {

struct Rows {
    qint64 first = 0;   // 0-based
    qint64 last = -1;
};

// A field whose text reads as the number 0 (an empty one does) is unset.
bool isUnset(const QString& field);
// The 0-based row a field names: its number minus 1, cut toward zero.
qint64 rowOf(const QString& field);
// The rows the two fields name.
Rows fromFields(const QString& start, const QString& end);

// Why `rows` is no range of a list of `rowCount` rows (a start from 1, an
// end from the start up to the row count); empty when it is one.
QString refusal(const Rows& rows, qint64 rowCount);

} // namespace RowRange
