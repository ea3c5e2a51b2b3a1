#include "mainwindow/WindowDataTab.h"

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
    return m_window.memberCount(QStringLiteral("PageSizeSeg")) > m_tab && m_window.PageSizeSeg(m_tab)->value();
}

qint64 WindowDataTab::searchCurrentPosition() const
{
    return m_window.pSearchCurrentPosition.value(m_tab, -1);
}

void WindowDataTab::setSearchCurrentPosition(qint64 position)
{
    if (m_tab < m_window.pSearchCurrentPosition.size())
        m_window.pSearchCurrentPosition[m_tab] = position;
}

void WindowDataTab::setStatusText(const QString& text)
{
    m_window.setStatusText(text);
}

bool WindowDataTab::protectPref() const
{
    return m_window.pProtectPref;
}

void WindowDataTab::mPDFGoTo(qint64 pageIndex)
{
    m_window.showPageOfTab(m_tab, pageIndex);
    if (pageIndex >= 0)
        m_window.showAndActivate();
}
