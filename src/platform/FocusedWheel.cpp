#include "platform/FocusedWheel.h"

#include "platform/EventHook.h"

#include <QWidget>

namespace FocusedWheel {

void require(QWidget* control)
{
    if (control->focusPolicy() == Qt::WheelFocus)
        control->setFocusPolicy(Qt::StrongFocus);
    EventHook::install(control, [control](QEvent* event) {
        if (event->type() != QEvent::Wheel || control->hasFocus())
            return false;
        // Left for the window around the control, as if it were not there.
        event->ignore();
        return true;
    });
}

} // namespace FocusedWheel
