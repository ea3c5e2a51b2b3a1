#pragma once
// A started program for one test: a temporary home, scripted dialogs, and the
// application object's Open event run in that home. On destruction every main
// window is closed and the application object is put back as it was at start,
// so that tests run one after another in the same process.
#include "platform/core/ScriptedDialogs.h"
#include "support/core/TempHome.h"

class MainWindow;

class AppSession {
public:
    // `open` false: prepare the home and dialogs but leave the Open event to the test.
    explicit AppSession(bool open = true);
    ~AppSession();

    TempHome home;
    ScriptedDialogs dialogs;

    // Main window number i + 1.
    MainWindow* window(int i) const;
    int windowCount() const;

    // Lets the event loop run until the clean-up that start-up runs once the
    // window is drawn has ended; false when it did not end within seconds.
    bool waitForSaveLeftoverSweep() const;

    // Puts the application object back as at start: no main window, one
    // Windows-menu item, every flag and folder cleared.
    static void resetApp();
};
