// The application's own menu commands.
#include "app/App.h"

void App::registerCommandHandlers()
{
}

void App::Event_EnableMenuItems()
{
}
