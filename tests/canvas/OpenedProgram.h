#pragma once
// The program started for one test of the page-view companion windows (an
// AppSession: temporary home, scripted dialogs, first main window). On
// destruction the capture and dictionary windows are closed first, while the
// preference folder is still in place, and then the session is reset.
#include "support/app/AppSession.h"

#include <functional>

class OpenedProgram {
public:
    ~OpenedProgram();

    AppSession session;

    // Lets events run until `condition` holds or a few seconds have passed.
    static bool waitUntil(const std::function<bool()>& condition);
    // Deletes the windows that have been closed.
    static void deleteClosedWindows();
};
