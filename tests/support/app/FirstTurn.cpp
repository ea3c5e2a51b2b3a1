/*
 * A zero-interval timer checks startedInsideAnother() at each turn of the event loop and, once it
 * holds, stops and calls `meanwhile` one time.
 */
#include "support/app/FirstTurn.h"

#include "platform/LongOperation.h"

#include <QTimer>

namespace FirstTurn {

bool during(const std::function<void()>& start, const std::function<void()>& meanwhile)
{
    bool reached = false;
    QTimer watch;
    watch.setInterval(0);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!LongOperation::startedInsideAnother())
            return;
        // Stopped first: `meanwhile` may turn the event loop itself, and a running timer would
        // call it again.
        watch.stop();
        reached = true;
        meanwhile();
    });
    watch.start();
    start();
    return reached;
}

} // namespace FirstTurn
