#include "shell/MenuRouter.h"

#include "shell/AppContext.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuHandlerTarget.h"
#include "platform/LongOperation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

namespace MenuRouter {

namespace {

MenuHandlerTarget* targetOf(QWidget* window)
{
    return dynamic_cast<MenuHandlerTarget*>(window);
}

// The six standard editing items, served by the focused text control.
const char* textControlSlot(const QString& name)
{
    static const QHash<QString, const char*> editSlots = {
        {QStringLiteral("editundo"), "undo"},   {QStringLiteral("editcut"), "cut"},
        {QStringLiteral("editcopy"), "copy"},   {QStringLiteral("editpaste"), "paste"},
        {QStringLiteral("editclear"), "del"},   {QStringLiteral("editselectall"), "selectAll"},
    };
    return editSlots.value(name.toLower(), nullptr);
}

QWidget* focusedTextControl(QWidget* window)
{
    QWidget* focus = window ? window->focusWidget() : QApplication::focusWidget();
    if (qobject_cast<QLineEdit*>(focus) || qobject_cast<QTextEdit*>(focus)
        || qobject_cast<QPlainTextEdit*>(focus))
        return focus;
    return nullptr;
}

bool isEditable(QWidget* control)
{
    if (auto* line = qobject_cast<QLineEdit*>(control))
        return !line->isReadOnly();
    if (auto* text = qobject_cast<QTextEdit*>(control))
        return !text->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        return !plain->isReadOnly();
    return false;
}

bool isDelete(const QString& name)
{
    return name.compare(QLatin1String("EditClear"), Qt::CaseInsensitive) == 0;
}

// Edit > Delete removes the selected text of an editable control, and only
// that: the rest of the field is the user's.
bool deleteSelection(QWidget* control)
{
    if (!isEditable(control))
        return false;
    if (auto* line = qobject_cast<QLineEdit*>(control)) {
        if (line->hasSelectedText())
            line->del();
        return true;
    }
    QTextCursor cursor;
    if (auto* text = qobject_cast<QTextEdit*>(control))
        cursor = text->textCursor();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        cursor = plain->textCursor();
    cursor.removeSelectedText();
    return true;
}

bool servedBy(const MenuItem* item, QWidget* window)
{
    if (item->kind() == MenuItem::Kind::Quit)
        return true;
    if (isDelete(item->name()))
        return isEditable(focusedTextControl(window));
    if (textControlSlot(item->name()))
        return focusedTextControl(window) != nullptr;
    if (MenuHandlerTarget* target = targetOf(window); target && target->hasMenuHandler(item->name()))
        return true;
    AppContext* app = AppContext::instance();
    return app && app->hasMenuHandler(item->name());
}

} // namespace

void updateEnabling(QWidget* frontWindow)
{
    for (MenuItem* item : MainMenuBar::instance()->commandItems())
        item->setEnabled(servedBy(item, frontWindow));
    if (MenuHandlerTarget* target = targetOf(frontWindow))
        target->Event_EnableMenuItems();
    if (AppContext* app = AppContext::instance())
        app->Event_EnableMenuItems();
}

bool menuTakesKey(QObject* receiver, const QKeyEvent& override)
{
    // Every shortcut of the bar holds Ctrl; other keys are the control's.
    if (!(override.modifiers() & Qt::ControlModifier))
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    QWidget* front = widget ? widget->window() : QApplication::activeWindow();
    updateEnabling(front);
    // Arrow keys of a keypad carry a modifier of their own that no shortcut names.
    const QKeySequence pressed(QKeyCombination(override.modifiers() & ~Qt::KeypadModifier, Qt::Key(override.key())));
    for (MenuItem* item : MainMenuBar::instance()->commandItems()) {
        if (item->isEnabled() && !textControlSlot(item->name())
            && MenuItem::keySequence(item->shortcut()) == pressed)
            return true;
    }
    return false;
}

bool choose(QWidget* frontWindow, const QString& name, int index)
{
    // A command reaching us from a turn that a running operation gave the
    // event loop would run inside it (and could close its window): it runs
    // once the operation has ended.
    if (LongOperation::startedInsideAnother()) {
        const QPointer<QWidget> front(frontWindow);
        const bool hadFront = frontWindow != nullptr;
        LongOperation::whenIdle(qApp, [front, hadFront, name, index] {
            if (front || !hadFront)
                choose(front, name, index);
        });
        return true;
    }
    // A shortcut can fire without the menu being shown: work the state out now.
    updateEnabling(frontWindow);
    MenuItem* item = index > 0 ? MainMenuBar::instance()->find(name, index) : MainMenuBar::instance()->find(name);
    if (item && !item->isEnabled())
        return false;
    if (item && item->kind() == MenuItem::Kind::Quit) {
        if (AppContext* app = AppContext::instance())
            app->quitProgram();
        return true;
    }
    if (const char* slot = textControlSlot(name)) {
        QWidget* control = focusedTextControl(frontWindow);
        if (control && isDelete(name))
            return deleteSelection(control);
        if (control)
            return QMetaObject::invokeMethod(control, slot);
        return false;
    }
    return AppContext::guarded([&] {
        if (MenuHandlerTarget* target = targetOf(frontWindow); target && target->handleMenu(name, index))
            return true;
        AppContext* app = AppContext::instance();
        return app && app->handleMenu(name, index);
    });
}

} // namespace MenuRouter
