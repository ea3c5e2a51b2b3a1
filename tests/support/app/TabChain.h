#pragma once
// The keyboard alone, as a user without a mouse has it: Tab and Shift+Tab
// pressed on the focused control with real key events.
#include <QStringList>

class QWidget;

namespace TabChain {

// Presses Tab (Shift+Tab when `backwards`) from the control that has the
// focus in `window` until the focus comes back to it, and returns the name
// of each control reached, in order, the first one last. The window is the
// active one and holds the focus.
QStringList walk(QWidget* window, bool backwards = false);
// Presses Tab until `control` has the focus; false when it never does.
bool tabTo(QWidget* control);
// The name a walk gives `control`: its object name, else its class's.
QString nameOf(const QWidget* control);

} // namespace TabChain
