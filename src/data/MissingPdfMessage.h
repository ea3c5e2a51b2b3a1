#pragma once
// What the user is told when a data's PDF cannot be reached (a package without
// a PDF, or a link whose PDF has gone): by a data tab's commands, and by the
// editor as it opens the data.
#include <QString>

inline QString missingPdfMessage()
{
    return QStringLiteral("このデータのPDFが見つかりません。\nThe PDF of this data cannot be found.");
}
