/*
 * Closes the canvas windows a test leaves behind and turns the event loop by hand, for waiting and
 * for finishing deletions.
 */
#include "OpenedProgram.h"

#include "canvas/DictionaryAppWindow.h"
#include "canvas/ScreenShotWindow.h"

#include <QApplication>
#include <QDeadlineTimer>

OpenedProgram::~OpenedProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (qobject_cast<ScreenShotWindow*>(window) || qobject_cast<DictionaryAppWindow*>(window))
            window->close();
    deleteClosedWindows();
}

bool OpenedProgram::waitUntil(const std::function<bool()>& condition)
{
    QDeadlineTimer deadline(5000);
    while (!condition() && !deadline.hasExpired())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

void OpenedProgram::deleteClosedWindows()
{
    QApplication::processEvents();
    // processEvents() called outside a running event loop can leave deferred deletions pending, so
    // they are sent explicitly.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
