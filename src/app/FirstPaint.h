#pragma once
// What waits for the program's first window to be on the screen: the line
// that start-up measurements wait for, and the work start-up leaves until
// then.
#include <functional>

class App;
class QObject;

namespace FirstPaint {

// Runs `then` once, on the event loop, after the current main window's first
// paint pass has ended: the window is then drawn whole. A window that is not
// painted within `latestMs` (never shown, say) does not hold the work back
// beyond it; a negative `latestMs` waits for the paint however long.
// Deleting the object returned (a child of `app`, gone once `then` has run)
// calls the work off.
QObject* afterMainWindowPainted(App& app, std::function<void()> then, int latestMs = -1);

} // namespace FirstPaint
