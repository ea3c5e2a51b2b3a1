#pragma once
// A label's text in a colour of its own. Set in the label's palette rather
// than with a style sheet: a style sheet puts the label, and every later
// paint of it, through Qt's style sheet machinery, which the first one set
// loads and parses for, at a cost that shows in the program's start-up.
class QColor;
class QWidget;

namespace TextColour {

void set(QWidget* control, const QColor& colour);

} // namespace TextColour
