/*
 * Keeps a stack of page widgets of which at most one is visible, all sized to contentRect();
 * setValue() switches between them, calls the showValue() hook and then raises valueChanged.
 */
#include "platform/PagePanel.h"

PagePanel::PagePanel(QWidget* parent)
    : QWidget(parent)
{
}

QWidget* PagePanel::page(int index) const
{
    return index >= 0 && index < m_pages.size() ? m_pages.at(index) : nullptr;
}

QWidget* PagePanel::appendPage()
{
    auto* page = new QWidget(this);
    page->setObjectName(objectName() + QStringLiteral(".page(%1)").arg(m_pages.size()));
    page->setGeometry(contentRect());
    m_pages.append(page);
    // With no page shown, page 0 is shown through setValue(), which also raises valueChanged;
    // otherwise the new page starts hidden.
    if (m_value < 0)
        setValue(0);
    else
        page->hide();
    return page;
}

void PagePanel::removePagesFrom(int index)
{
    while (m_pages.size() > qMax(index, 0)) {
        QWidget* page = m_pages.takeLast();
        page->hide();
        // Deleted later from the event loop, so a control on the page may itself set off the
        // removal.
        page->deleteLater();
    }
    if (m_value >= m_pages.size())
        m_value = -1;
}

void PagePanel::setValue(int index)
{
    if (index < 0 || index >= m_pages.size() || index == m_value)
        return;
    m_value = index;
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setVisible(i == index);
    showValue(index);
    emit valueChanged(index);
}

void PagePanel::showValue(int)
{
}

void PagePanel::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutPages();
}

void PagePanel::layoutPages()
{
    const QRect area = contentRect();
    for (QWidget* page : m_pages)
        page->setGeometry(area);
}
