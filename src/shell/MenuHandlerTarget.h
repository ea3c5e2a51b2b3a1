#pragma once
// Something that serves menu commands: the application object and the windows.
// Handlers are registered under an item's name (letter case ignored); a family
// handler receives the chosen member's index. A handler returns true when it
// has dealt with the command.
#include <QHash>
#include <QString>

#include <functional>

class MenuHandlerTarget {
public:
    using Handler = std::function<bool(int index)>;

    virtual ~MenuHandlerTarget() = default;

    void addMenuHandler(const QString& itemName, Handler handler);
    bool hasMenuHandler(const QString& itemName) const;
    // Runs the handler registered under `itemName`; false when there is none
    // or it did not deal with the command.
    bool handleMenu(const QString& itemName, int index);

    // Sets the enabled state of the items this target names, each time the
    // menus are about to be shown while it is in front.
    virtual void Event_EnableMenuItems() {}

private:
    QHash<QString, Handler> m_handlers;
};
