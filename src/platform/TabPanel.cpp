/*
 * Keeps a tab bar in step with the base panel's pages, tab and page sharing an index. A user's
 * choice travels from currentChanged to setValue; changes that start in the panel are written to
 * the bar with its signals blocked, so they don't come back as choices.
 */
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
    // The row's height is that of a row holding a tab, fixed from the start so
    // that pages (and the controls on them) never move when tabs come.
    m_tabBar->addTab(QStringLiteral("X"));
    m_barHeight = m_tabBar->sizeHint().height();
    m_tabBar->removeTab(0);
    m_tabBar->setGeometry(0, 0, width(), m_barHeight);
    // Connected only after the measuring tab has come and gone, so its currentChanged signals
    // never reach setValue.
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

void TabPanel::removePagesFrom(int index)
{
    PagePanel::removePagesFrom(index);
    const QSignalBlocker blocker(m_tabBar);
    // Taking tabs from the end leaves the remaining indexes unchanged; a negative index counts as
    // 0 and empties the bar.
    while (m_tabBar->count() > qMax(index, 0))
        m_tabBar->removeTab(m_tabBar->count() - 1);
}

QString TabPanel::caption(int index) const
{
    return m_tabBar->tabText(index);
}

QRect TabPanel::contentRect() const
{
    return QRect(0, m_barHeight, width(), qMax(0, height() - m_barHeight));
}

void TabPanel::resizeEvent(QResizeEvent* event)
{
    m_tabBar->setGeometry(0, 0, width(), m_barHeight);
    PagePanel::resizeEvent(event);
}

void TabPanel::showValue(int index)
{
    const QSignalBlocker blocker(m_tabBar);
    m_tabBar->setCurrentIndex(index);
}
