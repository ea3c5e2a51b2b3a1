#pragma once
// Start-up measured from outside: with PARVELONDE_QUIT_WHEN_SHOWN set in its
// environment, the program writes the line "shown" on its standard output as
// soon as the main window has been painted for the first time, and quits.
// Without the variable nothing is installed.
class App;

namespace QuitWhenShown {

void installIfAsked(App& app);

} // namespace QuitWhenShown
