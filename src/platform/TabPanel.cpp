#include "platform/TabPanel.h"

#include <QTabBar>

TabPanel::TabPanel(QWidget* parent)
    : PagePanel(parent)
    , m_tabBar(new QTabBar(this))
{
    m_tabBar->setDrawBase(true);
    m_tabBar->setExpanding(false);
    m_tabBar->setUsesScrollButtons(true);
    QFont small = m_tabBar->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_tabBar->setFont(small);
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
    connect(m_tabBar, &QTabBar::currentChanged, this, [this](int index) { setValue(index); });
}

QWidget* TabPanel::appendTab(const QString& caption)
{
    QWidget* page = appendPage();
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->addTab(caption);
    m_tabBar->setCurrentIndex(value());
    return page;
}

QString TabPanel::caption(int index) const
{
    return m_tabBar->tabText(index);
}

QRect TabPanel::contentRect() const
{
    const int bar = m_tabBar->sizeHint().height();
    return QRect(0, bar, width(), qMax(0, height() - bar));
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    m_tabBar->setGeometry(0, 0, width(), m_tabBar->sizeHint().height());
    PagePanel::resizeEvent(event);
}

void TabPanel::showValue(int index)
{
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(index);
}
