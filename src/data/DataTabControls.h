#pragma once
// What the reading, the settings and the search of a data use of the data's
// tab in a main window: its page list, its two search popups, its search field,
// its "Index" and page-size buttons, the window's status line and settings
// guard, the tab's place in the last search's hits, and the tab's page view.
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

    // The position in the data's SearchResult of the hit shown last
    // (pSearchCurrentPosition of the tab).
    virtual qint64 searchCurrentPosition() const = 0;
    virtual void setSearchCurrentPosition(qint64 position) = 0;

    // The window's status line (StatusST).
    virtual void setStatusText(const QString& text) = 0;
    // The window's guard (pProtectPref): while true, the package settings are
    // not written.
    virtual bool protectPref() const = 0;

    // Shows the page of a 0-based page index in the tab's page view; a negative
    // index is ignored, one past the end shows the last page (mPDFGoTo).
    virtual void mPDFGoTo(qint64 pageIndex) = 0;
};
