#pragma once
// Keeps a control's locked edges at their distance from the same edges of its
// parent whenever the parent is resized: locked on both sides of a direction,
// the control stretches; on one side, it keeps its size and follows that side;
// on neither, it keeps its place.
//
// The distances are taken when a control is locked and again whenever code
// moves or sizes it through EdgeLocks::setGeometry (or moves it to another
// parent and locks it again), so later resizes start from the new place.
#include <QFlags>
#include <QRect>

class QWidget;

namespace EdgeLocks {

enum Edge { Left = 0x1, Top = 0x2, Right = 0x4, Bottom = 0x8 };
Q_DECLARE_FLAGS(Edges, Edge)

// Records `edges` for `control` from its present geometry and its parent's
// present size; the parent then moves the control when it is resized.
void lock(QWidget* control, Edges edges);
// Moves and sizes `control` (parent coordinates) and takes its distances anew.
void setGeometry(QWidget* control, const QRect& geometry);
// The edges `control` was locked with.
Edges edges(const QWidget* control);

} // namespace EdgeLocks

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeLocks::Edges)
