#pragma once
// Names for controls whose caption does not say what they are for, so that a
// screen reader does not call them only "text", "combo box" or "table".
class QLabel;
class QLineEdit;
class QWidget;

namespace AccessibleNames {

// Names `control` by the label beside it, which also becomes its label for
// assistive tools (on Linux a popup that shows a row is read by its row and
// this label).
void byLabel(QWidget* control, QLabel* label);
// Names `field` by its hint.
void byHint(QLineEdit* field);

} // namespace AccessibleNames
