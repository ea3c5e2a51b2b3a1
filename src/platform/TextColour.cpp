/*
 * Changes the WindowText role alone in a copy of the widget's palette, then sets it back.
 */
#include "platform/TextColour.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace TextColour {

void set(QWidget* control, const QColor& colour)
{
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, colour);
    control->setPalette(palette);
}

} // namespace TextColour
