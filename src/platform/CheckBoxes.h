#pragma once
// How a check box runs its handler: on every change of its state, whatever
// road the change took. A click and Space report `clicked`, but an assistive
// tool ticks a box with its Toggle action, which reports `toggled` only; a
// handler that follows the state sees all three alike.
//
// A state the program sets itself (settings read back, a mode undone) is no
// request of the user's: it is set with setQuietly, which runs no handler, so
// the caller decides whether to run it once.
#include <QObject>

#include <functional>

class QAbstractButton;

namespace CheckBoxes {

// Runs `handler` after every change of `box`'s state, while `context` lives.
void onChange(QAbstractButton* box, QObject* context, std::function<void()> handler);
// Ticks or clears `box` without running what is wired to it.
void setQuietly(QAbstractButton* box, bool checked);

} // namespace CheckBoxes
