#include "platform/core/EventLoop.h"

#include <QCoreApplication>

namespace EventLoop {
void yield()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
} // namespace EventLoop
