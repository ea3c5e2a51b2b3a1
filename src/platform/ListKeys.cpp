#include "platform/ListKeys.h"

#include "platform/EventHook.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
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
        const QModelIndex current = list->currentIndex();
        if (!lineEnd || key->modifiers() & ~Qt::KeypadModifier || !current.isValid())
            return false;
        // The row with the focus frame is the one opened, selected first as
        // the press of a double-click selects it: a list entered by Tab has
        // a current row that is not selected yet.
        QItemSelectionModel* selection = list->selectionModel();
        if (!selection->isSelected(current))
            selection->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        open();
        return true;
    });
}

} // namespace ListKeys
