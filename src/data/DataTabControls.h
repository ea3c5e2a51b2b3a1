#pragma once
// What the reading, the settings and the search of a data use of the data's
// tab in a main window: its page list, its two search popups, its search field,
// its "Index" and page-size buttons and the window's settings guard. The
// search only reads them; the tab shows what it found.
// The main window implements it for each data tab; tests use an in-memory tab.
#include <QString>
#include <QtGlobal>

class PageListRows;
class SearchPopup;

class DataTabControls {
public:
    virtual ~DataTabControls() = default;

    // The tab's page list (LB).
    virtual PageListRows& LB() = 0;
    // The text-search popup (SearchObjectPU) and the number-search popup
    // (SearchObjectPUNum).
    virtual SearchPopup& SearchObjectPU() = 0;
    virtual SearchPopup& SearchObjectPUNum() = 0;

    // The text of the tab's search field (SearchTF).
    virtual QString searchWord() const = 0;
    // Whether the tab's "Index" button (ShowIndexBV) is pressed.
    virtual bool showIndexPressed() const = 0;
    virtual void setShowIndexPressed(bool pressed) = 0;
    // The tab's page-size setting as the package settings store it: true for 1.
    // The page view keeps it in step with the page size the user chose, so
    // that a change of the page size is what gets saved.
    virtual bool pageSizeSetting() const = 0;

    // The window's guard (pProtectPref): while true, the package settings are
    // not written.
    virtual bool protectPref() const = 0;
};
