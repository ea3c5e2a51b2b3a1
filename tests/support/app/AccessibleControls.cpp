/*
 * Finds the controls of a window that a user can act on and reports those without an accessible
 * name. unnamed() and actionableCount() share one selection, so the count shows how much a clean
 * report covered.
 */
#include "support/app/AccessibleControls.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace AccessibleControls {

namespace {

// The walk starts at the parent and stops before the window, so a window that is itself a scroll
// area does not rule out its own controls.
bool isPartOfAnother(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* up = widget->parentWidget(); up && up != window; up = up->parentWidget()) {
        if (qobject_cast<const QComboBox*>(up) || qobject_cast<const QAbstractScrollArea*>(up))
            return true;
    }
    return false;
}

bool isActionable(const QWidget* widget)
{
    // Buttons and the other listed kinds count even when they refuse the focus.
    return widget->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(widget)
        || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QLineEdit*>(widget)
        || qobject_cast<const QAbstractItemView*>(widget) || qobject_cast<const QAbstractSlider*>(widget);
}

QList<QWidget*> actionable(const QWidget* window)
{
    QList<QWidget*> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // findChildren() also enters child dialogs, which the window() test leaves out.
        // isVisibleTo() works even while the window itself is hidden.
        if (widget->window() == window && widget->isVisibleTo(window) && isActionable(widget)
            && !isPartOfAnother(widget, window))
            found << widget;
    }
    return found;
}

} // namespace

QStringList unnamed(const QWidget* window)
{
    QStringList lines;
    for (QWidget* widget : actionable(window)) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A name of blanks alone counts as empty.
        if (!accessible || accessible->text(QAccessible::Name).trimmed().isEmpty())
            lines << widget->objectName() + u' ' + QString::fromLatin1(widget->metaObject()->className());
    }
    return lines;
}

int actionableCount(const QWidget* window)
{
    return int(actionable(window).size());
}

} // namespace AccessibleControls
