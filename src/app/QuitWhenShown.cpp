/*
 * Leaves one callback with FirstPaint and no time limit: without a paint, it neither reports nor
 * quits.
 */
#include "app/QuitWhenShown.h"

#include "app/App.h"
#include "app/FirstPaint.h"

#include <cstdio>

namespace QuitWhenShown {

void installIfAsked(App& app)
{
    if (!qEnvironmentVariableIsSet("PARVELONDE_QUIT_WHEN_SHOWN"))
        return;
    FirstPaint::afterMainWindowPainted(app, [&app] {
        std::fputs("shown\n", stdout);
        // A piped stdout is buffered, so the line would otherwise wait for exit.
        std::fflush(stdout);
        app.quitProgram();
    });
}

} // namespace QuitWhenShown
