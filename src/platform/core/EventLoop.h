#pragma once
// Long loops over files or list rows give the event loop a turn once per pass,
// so that windows stay responsive and timers run.
namespace EventLoop {
void yield();
}
