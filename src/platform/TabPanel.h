#pragma once
// A panel of pages with a row of small tabs above them; choosing a tab shows
// its page. Pages cover the area below the tabs.
#include "platform/PagePanel.h"

class QTabBar;

class TabPanel : public PagePanel {
    Q_OBJECT
public:
    explicit TabPanel(QWidget* parent = nullptr);

    // Adds a tab with `caption` after the last one; the tab shown stays shown.
    QWidget* appendTab(const QString& caption);
    QString caption(int index) const;
    void removePagesFrom(int index) override;
    QTabBar* tabBar() const { return m_tabBar; }

protected:
    QRect contentRect() const override;
    void resizeEvent(QResizeEvent* event) override;
    void showValue(int index) override;

private:
    QTabBar* m_tabBar;
    int m_barHeight = 0;
};
