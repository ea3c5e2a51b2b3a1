#pragma once
// Acting on controls as an assistive tool does (a screen reader's "activate",
// voice or switch control): through Qt's accessibility interface, which calls
// the control directly, with no input event.
#include <QString>

class QAction;
class QMenu;
class QObject;
class QWidget;

namespace AssistiveTool {

// Does `action` (QAccessibleActionInterface::pressAction(), toggleAction(),
// showMenuAction()) on `control`. False when the control does not offer it.
bool act(QObject* control, const QString& action);
// Presses `control`; a button's press lands from the event loop, which runs
// until it has (the caller's turn of the event loop, if it is in one).
bool press(QObject* control);
// Toggles a checkable button: it changes state and reports toggled(), not
// clicked().
bool toggle(QObject* control);

// Runs `item` of `menu` as its accessible press does. False when the menu
// does not hold it.
bool choose(QMenu* menu, QAction* item);

// Replaces the whole text of `field` through its editable-text interface.
// False when the field has none.
bool setText(QWidget* field, const QString& text);

} // namespace AssistiveTool
