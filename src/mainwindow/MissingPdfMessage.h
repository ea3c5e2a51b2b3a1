#pragma once
// What a data tab's commands tell the user when the tab's PDF cannot be reached
// (a package without a PDF, or a link whose PDF has gone).
#include <QString>

inline QString missingPdfMessage()
{
    return QStringLiteral("このデータのPDFが見つかりません。\nThe PDF of this data cannot be found.");
}
