/*
 * Gives the event loop a turn once 10 ms have passed on one timer that both functions share; the
 * first look only starts it.
 */
#include "data/ThrottledYield.h"

#include "platform/core/EventLoop.h"

#include <QElapsedTimer>

namespace ThrottledYield {

namespace {
constexpr qint64 kIntervalMs = 10;
QElapsedTimer sinceLastTurn;
} // namespace

void yield()
{
    static int callsSinceLook = 0;
    if (++callsSinceLook < kCallsPerLook)
        return;
    callsSinceLook = 0;
    yieldIfDue();
}

void yieldIfDue()
{
    if (!sinceLastTurn.isValid()) {
        sinceLastTurn.start();
        return;
    }
    if (sinceLastTurn.elapsed() < kIntervalMs)
        return;
    EventLoop::yield();
    // Counted from the end of the turn, so that slow event handlers do not use up the next
    // interval.
    sinceLastTurn.restart();
}

} // namespace ThrottledYield
