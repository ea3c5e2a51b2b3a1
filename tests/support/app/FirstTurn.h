#pragma once
// Acting at the first turn of the event loop that a run gives: a test's way
// to send input or press a control "during" an operation.
#include <functional>

namespace FirstTurn {

// Runs `start` and calls `meanwhile` at the first turn of the event loop
// that its run gives (not at a turn taken before the run, such as while a
// popup's list opens). False when the run gave the event loop no turn.
bool during(const std::function<void()>& start, const std::function<void()>& meanwhile);

} // namespace FirstTurn
