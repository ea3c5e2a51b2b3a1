#pragma once
// The order in which Tab reaches a window's controls. Qt follows the order in
// which they were made, which on our forms is the order in which they lie over
// each other; where that differs from the way they lie on the form (top to
// bottom, left to right, the left half before the right), the window chains
// them here. Hidden and disabled controls are passed over as usual.
#include <QList>

class QWidget;

namespace TabOrder {

// Tab goes from each control of `controls` to the next.
void chain(const QList<QWidget*>& controls);

} // namespace TabOrder
