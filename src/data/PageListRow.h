#pragma once
// One row of a data tab's page list as the reading makes it: the page's
// book-page label (shown right-aligned), the row's text with its mark ("▷" a
// heading, "►" an index item, five spaces the page text), and the page index
// it shows when chosen.
//
// A page text's row keeps its five spaces in `mark`, apart from `text`, so
// that `text` is the very string the data keeps for its searches: a book's
// page texts are then held once. Headings and index items carry their mark
// in `text`.
#include <QString>
#include <QTypeInfo>
#include <QtGlobal>

struct PageListRow {
    QString label;
    QString text;
    qint64 page = -1;
    // An index item's row, listed only while the "Index" button is pressed.
    bool indexRow = false;
    // Shown in front of `text`.
    QString mark;

    QString shownText() const { return mark + text; }
};
Q_DECLARE_TYPEINFO(PageListRow, Q_RELOCATABLE_TYPE);
