#pragma once
// Data tab i of a main window as the reading, the settings and the search of
// its data see it: the tab's own list, popups, field and buttons, and the
// window's status line, settings guard and page view.
#include "data/DataTabControls.h"
#include "mainwindow/ComboSearchPopup.h"
#include "mainwindow/TreePageListRows.h"

class MainWindow;

class WindowDataTab : public DataTabControls {
public:
    WindowDataTab(MainWindow& window, int tab);

    PageListRows& LB() override { return m_rows; }
    SearchPopup& SearchObjectPU() override { return m_textPopup; }
    SearchPopup& SearchObjectPUNum() override { return m_numberPopup; }
    QString searchWord() const override;
    bool showIndexPressed() const override;
    void setShowIndexPressed(bool pressed) override;
    bool pageSizeSetting() const override;
    qint64 searchCurrentPosition() const override;
    void setSearchCurrentPosition(qint64 position) override;
    void setStatusText(const QString& text) override;
    bool protectPref() const override;
    void mPDFGoTo(qint64 pageIndex) override;

private:
    MainWindow& m_window;
    int m_tab;
    TreePageListRows m_rows;
    ComboSearchPopup m_textPopup;
    ComboSearchPopup m_numberPopup;
};
