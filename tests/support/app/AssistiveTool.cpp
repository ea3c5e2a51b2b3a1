/*
 * Drives controls through Qt's accessibility interfaces instead of input events. act(), press(),
 * toggle() and choose() all end in actOn(), which checks that the action is offered; setText()
 * uses the text interfaces. Each returns false if the control lacks what is needed.
 */
#include "support/app/AssistiveTool.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleTextInterface>
#include <QAbstractButton>
#include <QMenu>
#include <QTest>

namespace AssistiveTool {

namespace {

// doAction() returns nothing, so the offered names are checked first; otherwise an action the
// control lacks would pass unnoticed. A null interface gives false.
bool actOn(QAccessibleInterface* accessible, const QString& action)
{
    QAccessibleActionInterface* actions = accessible ? accessible->actionInterface() : nullptr;
    if (!actions || !actions->actionNames().contains(action))
        return false;
    actions->doAction(action);
    return true;
}

} // namespace

bool act(QObject* control, const QString& action)
{
    return actOn(QAccessible::queryAccessibleInterface(control), action);
}

bool press(QObject* control)
{
    if (!act(control, QAccessibleActionInterface::pressAction()))
        return false;
    // A button's press is an animated click: it lands from the event loop.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return QTest::qWaitFor([button] { return !button->isDown(); });
    return true;
}

bool toggle(QObject* control)
{
    return act(control, QAccessibleActionInterface::toggleAction());
}

bool choose(QMenu* menu, QAction* item)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    // A menu's entries are actions, not widgets, so the item is found by comparing the object
    // behind each accessible child. Without an interface the loop never starts.
    for (int i = 0; accessible && i < accessible->childCount(); ++i) {
        QAccessibleInterface* child = accessible->child(i);
        if (child && child->object() == item)
            return actOn(child, QAccessibleActionInterface::pressAction());
    }
    return false;
}

bool setText(QWidget* field, const QString& text)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    QAccessibleEditableTextInterface* editable = accessible ? accessible->editableTextInterface() : nullptr;
    QAccessibleTextInterface* shown = accessible ? accessible->textInterface() : nullptr;
    if (!editable || !shown)
        return false;
    // The range from 0 to the current character count covers all the old text, so nothing of it
    // remains.
    editable->replaceText(0, shown->characterCount(), text);
    return true;
}

} // namespace AssistiveTool
