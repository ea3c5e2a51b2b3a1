#pragma once
// A row of buttons of which exactly one is pressed (single selection). A click
// on a segment selects it and reports its index, also when it was already the
// selected one; selecting from code reports nothing.
#include <QList>
#include <QPixmap>
#include <QWidget>

class BevelButton;

class SegmentedControl : public QWidget {
    Q_OBJECT
public:
    explicit SegmentedControl(QWidget* parent = nullptr);

    // Appends a segment `width` wide showing `picture`; the control is then
    // sized to fit its segments.
    void addSegment(const QPixmap& picture, int width);
    int segmentCount() const { return int(m_segments.size()); }
    BevelButton* segment(int index) const;
    // The selected segment; -1 when none is.
    int selectedSegment() const;
    void setSelectedSegment(int index);

signals:
    void segmentPressed(int index);

private:
    QList<BevelButton*> m_segments;
};
