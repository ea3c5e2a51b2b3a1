#pragma once
// Long loops over files or list rows give the event loop a turn once per pass,
// so that windows stay responsive and timers run. What may happen during such
// a turn, and what may not, is the business of LongOperation (src/platform):
// while a turn runs, user input is kept from the windows.
namespace EventLoop {
void yield();
// True while a loop gives the event loop a turn: whatever runs now was
// started from that turn (a timer, a window's activation), not by the loop.
bool yielding();
// How many such turns are running, one inside another.
int turns();
}
