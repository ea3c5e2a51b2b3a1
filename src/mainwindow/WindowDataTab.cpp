#include "mainwindow/WindowDataTab.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"

#include <QLineEdit>

WindowDataTab::WindowDataTab(MainWindow& window, int tab)
    : m_window(window)
    , m_tab(tab)
    , m_rows(window.LB(tab))
    , m_textPopup(window.SearchObjectPU(tab))
    , m_numberPopup(window.SearchObjectPUNum(tab))
{
}

QString WindowDataTab::searchWord() const
{
    return m_window.SearchTF(m_tab)->text();
}

bool WindowDataTab::showIndexPressed() const
{
    return m_window.ShowIndexBV(m_tab)->value();
}

void WindowDataTab::setShowIndexPressed(bool pressed)
{
    m_window.ShowIndexBV(m_tab)->setValue(pressed);
}

bool WindowDataTab::pageSizeSetting() const
{
    // The page-size button exists once the tab's page view is built.
    const BevelButton* button = m_window.dataTab(m_tab).controls().PageSizeSeg;
    return button && button->value();
}

bool WindowDataTab::protectPref() const
{
    return m_window.pProtectPref;
}

void WindowDataTab::showSearchOutcome(const SearchOutcome& outcome)
{
    if (outcome.result == SearchOutcome::Result::Nothing)
        return;
    m_window.setStatusText(outcome.status);
    if (outcome.result != SearchOutcome::Result::Found)
        return;
    m_rows.setSelectedRow(-1);
    if (outcome.row >= 0 && outcome.row < m_rows.rowCount()) {
        m_rows.setSelectedRow(outcome.row);
        return;
    }
    // No row carries the page: the page view goes to it (a negative page is
    // ignored, one past the end shows the last).
    m_window.showPageOfTab(m_tab, outcome.page);
    if (outcome.page >= 0)
        m_window.showAndActivate();
}
