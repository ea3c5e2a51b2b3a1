/*
 * Copies a label's or hint's text into the accessible name once; later changes of that text are
 * not followed.
 */
#include "platform/AccessibleNames.h"

#include <QLabel>
#include <QLineEdit>

namespace AccessibleNames {

void byLabel(QWidget* control, QLabel* label)
{
    label->setBuddy(control);
    control->setAccessibleName(label->text().trimmed());
}

void byHint(QLineEdit* field)
{
    field->setAccessibleName(field->placeholderText());
}

} // namespace AccessibleNames
