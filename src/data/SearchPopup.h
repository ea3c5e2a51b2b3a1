#pragma once
// One of a data tab's two search popups as the reading and the search see it.
// Each starts with three fixed rows made by the window's form (see the lists
// below); the reading appends the names of the indexes after them.
#include <QString>
#include <QStringList>

class SearchPopup {
public:
    virtual ~SearchPopup() = default;

    // Appends a row at the end.
    virtual void addRow(const QString& text) = 0;
    virtual int rowCount() const = 0;
    virtual QString rowText(int row) const = 0;
    // The chosen row, -1 for none.
    virtual int listIndex() const = 0;
    // Chooses `row` (-1: none). In the window this runs the popup's change
    // handler, which saves the package settings unless they are protected.
    virtual void setListIndex(int row) = 0;

    // The text of the chosen row; empty when none is chosen.
    QString text() const;

    // The fixed rows of the text-search popup: "Chapter name", "Contents", "-".
    static const QStringList& textFixedRows();
    // The fixed rows of the number-search popup: "Book page", "Pdf page", "-".
    static const QStringList& numberFixedRows();
    // Both popups have three fixed rows; index names start at row 3.
    static constexpr int fixedRowCount = 3;
};
