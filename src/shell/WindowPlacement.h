#pragma once
// Placing windows on the screens. One rule serves every window that the
// placement commands reach (main windows, the editor, the package manager):
// the window's top goes 30 pixels below the top of the screen's available area
// (the screen less the panels), its left 10 pixels right of the area's left,
// and its height shrinks to the area's height less 30 when it is taller. Its
// width never changes. Screen 0 is the primary screen; the others follow in the
// platform's order. Geometry is the window's content area.
#include <QRect>

class MenuHandlerTarget;
class QWidget;

namespace WindowPlacement {

// The rule applied to a window's content rectangle on `area`.
QRect placedIn(const QRect& window, const QRect& area);

// The number of connected screens.
int screenCount();
// The available area of screen `index`; a null rectangle when there is no such screen.
QRect availableArea(int index);

// Places `window` on screen `screenIndex` by the rule; false when there is no such screen.
bool placeOnScreen(QWidget* window, int screenIndex);

// A window that cannot be grabbed on any screen (less than 40 x 10 pixels of
// the 20-pixel strip along its top lie on one) is placed on screen 0 by the rule.
// Returns true when it was moved. Used after a window restores a stored position.
bool keepOnScreen(QWidget* window);
// The test behind keepOnScreen: whether `window` can be grabbed on one of `areas`.
bool isReachable(const QRect& window, const QList<QRect>& areas);

// Registers on `target` the two placement commands for `window` alone:
// "FitToScreen" places it on screen 0, "MoveTo2dWin" on screen 1 when there is one.
void addPlacementHandlers(MenuHandlerTarget& target, QWidget* window);

} // namespace WindowPlacement
