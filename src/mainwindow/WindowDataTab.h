#pragma once
// Data tab i of a main window as the reading, the settings and the search of
// its data see it: the tab's own list, popups, field and buttons, and the
// window's settings guard; and the tab showing what a search found.
#include "data/DataTabControls.h"
#include "data/SearchOutcome.h"
#include "mainwindow/ComboSearchPopup.h"
#include "mainwindow/TreePageListRows.h"

class DataTab;
class MainWindow;

class WindowDataTab : public DataTabControls {
public:
    WindowDataTab(MainWindow& window, DataTab& tab);

    PageListRows& LB() override { return m_rows; }
    SearchPopup& SearchObjectPU() override { return m_textPopup; }
    SearchPopup& SearchObjectPUNum() override { return m_numberPopup; }
    QString searchWord() const override;
    bool showIndexPressed() const override;
    void setShowIndexPressed(bool pressed) override;
    bool pageSizeSetting() const override;
    bool protectPref() const override;

    // Shows a search's outcome: selects the row found, which shows its page,
    // or moves the page view to a page that no row carries; and writes the
    // status line. Nothing to show changes nothing.
    void showSearchOutcome(const SearchOutcome& outcome);

private:
    MainWindow& m_window;
    DataTab& m_tab;
    TreePageListRows m_rows;
    ComboSearchPopup m_textPopup;
    ComboSearchPopup m_numberPopup;
};
