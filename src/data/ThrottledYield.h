#pragma once
// The long loops of the data code (lines of a page table, rows of a list,
// entries of an index) give the event loop a turn as they go, so that the
// windows stay responsive. A turn costs about a microsecond even when no event
// waits, which adds up to tens of milliseconds over a large book; so a turn is
// given once a few milliseconds have passed since the last one, which keeps
// the windows just as responsive; and since reading the clock costs as much
// as a short pass, it is read once every few dozen calls.
namespace ThrottledYield {
// Reading the clock costs about as much as a short pass of the loops that
// call here (a comparison of two words); it is read once every so many calls.
constexpr int kCallsPerLook = 64;
void yield();
// The same, looking at the clock at once: for a step that may itself have
// taken long (a piece of a line of megabytes), where the clock costs nothing
// beside it.
void yieldIfDue();
}
