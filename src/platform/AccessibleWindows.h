#pragma once
// Every window of the program is a window to assistive tools. Qt offers a
// window made of a plain QWidget (the dictionary, the text palette, the help
// window) as a mere "filler" inside nothing, which a screen reader neither
// lists among the program's windows nor announces when it comes up; main
// windows and dialogs already have their own roles.
namespace AccessibleWindows {

// Makes every window that is a plain QWidget subclass a window to assistive
// tools. Called once, by the application object.
void install();

} // namespace AccessibleWindows
