#include "platform/ListKeys.h"

#include "platform/EventHook.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace ListKeys {

void handTabOn(QAbstractItemView* list)
{
    list->setTabKeyNavigation(false);
}

void openOnReturn(QAbstractItemView* list, std::function<void()> open)
{
    // Not the view's activated(): some desktops activate a row on a single
    // click, and a double-click would then open it twice.
    EventHook::install(list, [list, open = std::move(open)](QEvent* event) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool lineEnd = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // A row being edited gets the key in its editor, not here.
        if (!lineEnd || key->modifiers() & ~Qt::KeypadModifier || !list->currentIndex().isValid())
            return false;
        open();
        return true;
    });
}

} // namespace ListKeys
