#include "mainwindow/WindowDataTab.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeWidget>

WindowDataTab::WindowDataTab(MainWindow& window, DataTab& tab)
    : m_window(window)
    , m_tab(tab)
    , m_rows(tab.controls().LB)
    , m_textPopup(tab.controls().SearchObjectPU)
    , m_numberPopup(tab.controls().SearchObjectPUNum)
{
}

QString WindowDataTab::searchWord() const
{
    return m_tab.controls().SearchTF->text();
}

bool WindowDataTab::showIndexPressed() const
{
    return m_tab.controls().ShowIndexBV->value();
}

void WindowDataTab::setShowIndexPressed(bool pressed)
{
    m_tab.controls().ShowIndexBV->setValue(pressed);
}

bool WindowDataTab::pageSizeSetting() const
{
    // The page-size button exists once the tab's page view is built.
    const BevelButton* button = m_tab.controls().PageSizeSeg;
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
    m_tab.showPage(outcome.page);
    if (outcome.page >= 0)
        m_window.showAndActivate();
}
