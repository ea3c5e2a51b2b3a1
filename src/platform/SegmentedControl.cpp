/*
 * Lays toggle buttons side by side and keeps the selection in the buttons' own values, with no
 * separate index to fall out of step. A click goes through setSelectedSegment before
 * segmentPressed is emitted, so listeners already see the new selection.
 */
#include "platform/SegmentedControl.h"

#include "platform/BevelButton.h"

SegmentedControl::SegmentedControl(QWidget* parent) : QWidget(parent) {}

void SegmentedControl::addSegment(const QPixmap& picture, int width)
{
    auto* button = new BevelButton(this, BevelButton::Kind::Toggle);
    const int index = int(m_segments.size());
    button->setObjectName(QStringLiteral("segment%1").arg(index));
    button->setPicture(picture);
    // After segments 30 and 40 wide, the next one starts at 70.
    int left = 0;
    for (const BevelButton* before : m_segments)
        left += before->width();
    button->setGeometry(left, 0, width, 22);
    m_segments.append(button);
    connect(button, &QAbstractButton::clicked, this, [this, index] {
        setSelectedSegment(index);
        emit segmentPressed(index);
    });
    resize(left + width, 22);
}

BevelButton* SegmentedControl::segment(int index) const
{
    return m_segments.value(index, nullptr);
}

int SegmentedControl::selectedSegment() const
{
    for (int i = 0; i < m_segments.size(); ++i) {
        if (m_segments[i]->value())
            return i;
    }
    return -1;
}

// An index that matches no segment, such as -1, sets them all to false.
void SegmentedControl::setSelectedSegment(int index)
{
    for (int i = 0; i < m_segments.size(); ++i)
        m_segments[i]->setValue(i == index);
}
