#pragma once
// The program started for one test of the page-view companion windows: a
// temporary home, scripted dialogs, and the application's Open event (which
// opens the first main window). On destruction every window is closed and the
// application object's registry and flags are put back as at start.
#include "platform/core/ScriptedDialogs.h"
#include "support/core/TempHome.h"

#include <functional>

class OpenedProgram {
public:
    OpenedProgram();
    ~OpenedProgram();

    TempHome home;
    ScriptedDialogs dialogs;

    // Lets events run until `condition` holds or a few seconds have passed.
    static bool waitUntil(const std::function<bool()>& condition);
    // Deletes the windows that have been closed.
    static void deleteClosedWindows();
};
