#pragma once
// Routes a chosen menu item to its handlers and works out the enabled state of
// every item. The front window is asked first, then the application object.
#include <QString>

class QWidget;

namespace MenuRouter {

// The user chose the item `name` (member `index` of a family, else -1) while
// `frontWindow` was in front. Returns true when a handler dealt with it.
bool choose(QWidget* frontWindow, const QString& name, int index = -1);

// Enables every command item that the focused control, the front window or the
// application serves and disables the rest; then lets the front window's and
// the application's enable-menu events adjust the items they name.
void updateEnabling(QWidget* frontWindow);

} // namespace MenuRouter
