/*
 * Counts the event loop turns in progress; a yield made from within another raises the count to 2.
 */
#include "platform/core/EventLoop.h"

#include <QCoreApplication>
#include <QScopeGuard>

namespace EventLoop {

namespace {
int turnsRunning = 0;
} // namespace

void yield()
{
    if (!QCoreApplication::instance())
        return;
    ++turnsRunning;
    // Lowers the count on every way out.
    const auto done = qScopeGuard([] { --turnsRunning; });
    QCoreApplication::processEvents();
}

bool yielding()
{
    return turnsRunning > 0;
}

int turns()
{
    return turnsRunning;
}

} // namespace EventLoop
