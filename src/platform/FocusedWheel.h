#pragma once
// A control that holds a setting (a popup, a spin box) turns under the mouse
// wheel only while it has the keyboard focus: a wheel turned to scroll past it
// must not change what the next command will use. The wheel no longer gives
// the control the focus either; a click or Tab does.
class QWidget;

namespace FocusedWheel {

void require(QWidget* control);

} // namespace FocusedWheel
