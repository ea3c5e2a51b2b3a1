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
#include <QString>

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

// Puts `control` on `parent` at `place`, given in the coordinates of `frame`
// (an ancestor of `parent`; null: `parent` itself), names it `name` unless
// that is empty, locks `edges` and shows it, unless it was hidden on purpose
// before. This is how every form places its controls.
void placeWidget(QWidget* control, QWidget* parent, const QRect& place, Edges edges, const QString& name = QString(),
                 const QWidget* frame = nullptr);
template <class Control>
Control* place(Control* control, QWidget* parent, const QRect& place, Edges edges, const QString& name = QString(),
               const QWidget* frame = nullptr)
{
    placeWidget(control, parent, place, edges, name, frame);
    return control;
}

} // namespace EdgeLocks

Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeLocks::Edges)
