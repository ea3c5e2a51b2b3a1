#include "data/ThrottledYield.h"

#include "platform/core/EventLoop.h"

#include <QElapsedTimer>

namespace ThrottledYield {

namespace {
constexpr qint64 kIntervalMs = 10;
}

void yield()
{
    static QElapsedTimer sinceLastTurn;
    if (!sinceLastTurn.isValid()) {
        sinceLastTurn.start();
        return;
    }
    if (sinceLastTurn.elapsed() < kIntervalMs)
        return;
    EventLoop::yield();
    sinceLastTurn.restart();
}

} // namespace ThrottledYield
