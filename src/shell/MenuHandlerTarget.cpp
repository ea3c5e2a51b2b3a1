/*
 * Keeps handlers in a hash under lower-cased names, which all three methods fold alike;
 * registering a name again replaces its earlier handler.
 */
#include "shell/MenuHandlerTarget.h"

void MenuHandlerTarget::addMenuHandler(const QString& itemName, Handler handler)
{
    m_handlers.insert(itemName.toLower(), std::move(handler));
}

bool MenuHandlerTarget::hasMenuHandler(const QString& itemName) const
{
    return m_handlers.contains(itemName.toLower());
}

bool MenuHandlerTarget::handleMenu(const QString& itemName, int index)
{
    const auto it = m_handlers.constFind(itemName.toLower());
    if (it == m_handlers.constEnd())
        return false;
    return (*it)(index);
}
