/*
 * Looks up the chosen row's text through the subclass's row calls and supplies both popups' fixed
 * labels.
 */
#include "data/SearchPopup.h"

QString SearchPopup::text() const
{
    const int row = listIndex();
    // An index at or past rowCount() also gives an empty text, so rowText() gets only existing
    // rows.
    return row >= 0 && row < rowCount() ? rowText(row) : QString();
}

const QStringList& SearchPopup::textFixedRows()
{
    static const QStringList rows{QStringLiteral("Chapter name"), QStringLiteral("Contents"),
                                  QStringLiteral("-")};
    return rows;
}

const QStringList& SearchPopup::numberFixedRows()
{
    static const QStringList rows{QStringLiteral("Book page"), QStringLiteral("Pdf page"),
                                  QStringLiteral("-")};
    return rows;
}
