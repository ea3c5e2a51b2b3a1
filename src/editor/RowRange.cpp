/*
 * Turns the texts of two 1-based page fields into a 0-based range of rows and words the message
 * for one that does not fit the list.
 */
#include "editor/RowRange.h"

#include "platform/core/Numbers.h"

namespace RowRange {

bool isUnset(const QString& field)
{
    return Numbers::readNumber(field) == 0;
}

qint64 rowOf(const QString& field)
{
    // "12" names row 11; an unset field gives -1, which refusal() turns down.
    return Numbers::toInteger(Numbers::readNumber(field) - 1);
}

Rows fromFields(const QString& start, const QString& end)
{
    return {rowOf(start), rowOf(end)};
}

QString refusal(const Rows& rows, qint64 rowCount)
{
    if (rows.first >= 0 && rows.first <= rows.last && rows.last < rowCount)
        return QString();
    return QStringLiteral("The range is not within the list: the start must be from 1 to %1 and the end from the "
                          "start to %1.")
        .arg(rowCount);
}

} // namespace RowRange
