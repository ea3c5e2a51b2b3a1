#pragma once
// What the user asked of one search of a data tab: the word of its search
// field and the row chosen in each of its two search popups, with that row's
// text. Each popup starts with three fixed rows, the index names follow:
//   the text popup:   "Chapter name", "Contents", a separator, text indexes;
//   the number popup: "Book page", "Pdf page", a separator, numbered indexes.
#include <QString>

struct SearchRequest {
    // Both popups' fixed rows; an index name stands at row 3 or later.
    static constexpr int fixedRowCount = 3;
    enum TextRow { ChapterName = 0, Contents = 1 };
    enum NumberRow { BookPage = 0, PdfPage = 1 };

    QString word;
    // The chosen row of the text popup (-1 for none) and its text.
    int textRow = ChapterName;
    QString textRowName;
    // The chosen row of the number popup (-1 for none) and its text.
    int numberRow = PdfPage;
    QString numberRowName;
};
