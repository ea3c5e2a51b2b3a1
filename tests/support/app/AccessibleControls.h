#pragma once
// What a screen reader learns of a window's controls, asked through Qt's
// accessibility interface as the platform's bridge asks it.
#include <QStringList>

class QWidget;

namespace AccessibleControls {

// The controls of `window` that a user can act on (those that take the focus,
// and every button, field, popup and list) whose accessible name is empty,
// one line each: object name and class. The parts of a popup or a list (its
// field, its headers, its scroll bars) are named by the whole.
QStringList unnamed(const QWidget* window);

// How many controls unnamed() looked at.
int actionableCount(const QWidget* window);

} // namespace AccessibleControls
