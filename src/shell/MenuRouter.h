#pragma once
// Routes a chosen menu item to its handlers and works out the enabled state of
// every item. The front window is asked first, then the application object.
#include <QString>

class QKeyEvent;
class QObject;
class QWidget;

namespace MenuRouter {

// The user chose the item `name` (member `index` of a family, else -1) while
// `frontWindow` was in front. Returns true when a handler dealt with it.
// Chosen from inside a running operation, it runs once that has ended.
bool choose(QWidget* frontWindow, const QString& name, int index = -1);

// Enables every command item that the focused control, the front window or the
// application serves and disables the rest; then lets the front window's and
// the application's enable-menu events adjust the items they name.
void updateEnabling(QWidget* frontWindow);

// A key press with Ctrl is about to be matched against the menus' shortcuts
// (`override` is its ShortcutOverride event, `receiver` the focused control):
// works the enabling out afresh for the receiver's window, as Qt never fires a
// disabled item's shortcut. Returns true when an enabled item other than the
// standard editing items bears the key: the menu takes it before the control
// does, so Ctrl+Left in a search field turns the page instead of moving the
// cursor by a word.
bool menuTakesKey(QObject* receiver, const QKeyEvent& override);

} // namespace MenuRouter
