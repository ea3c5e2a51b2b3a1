#include "shell/AppContext.h"

#include "platform/LongOperation.h"
#include "platform/core/Dialogs.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>

#include <exception>
#include <utility>

namespace {

AppContext* theContext = nullptr;
// How many handlers are running: a command that gives the event loop a turn
// while it swaps windows is still under way.
int running = 0;
// Windows closed while a handler ran, deleted once the last one returns.
QList<QPointer<QObject>> closedWindows;

void deleteClosedWindows()
{
    const QList<QPointer<QObject>> windows = std::exchange(closedWindows, {});
    for (const QPointer<QObject>& window : windows)
        if (window)
            window->deleteLater();
}

} // namespace

AppContext::AppContext()
{
    theContext = this;
}

AppContext::~AppContext()
{
    if (theContext == this)
        theContext = nullptr;
}

AppContext* AppContext::instance()
{
    return theContext;
}

bool AppContext::guarded(const std::function<bool()>& handler)
{
    // A handler asked for from a turn that a running one gave the event loop
    // (an assistive tool pressing a button, a timer, a posted call) would run
    // inside it, on data it is changing: it is refused, and the control that
    // asked keeps what it showed (see LongOperation).
    if (LongOperation::startedInsideAnother())
        return false;
    // Whatever the handler does, no input reaches the windows while it gives
    // the event loop a turn.
    const LongOperation operation;
    ++running;
    const auto done = qScopeGuard([] {
        if (--running == 0)
            deleteClosedWindows();
    });
    return reportingErrors(handler);
}

void AppContext::deleteWhenIdle(QObject* window)
{
    if (running == 0) {
        window->deleteLater();
        return;
    }
    if (!closedWindows.contains(window))
        closedWindows.append(window);
}

int AppContext::handlersRunning()
{
    return running;
}

bool AppContext::reportingErrors(const std::function<bool()>& handler)
{
    try {
        return handler();
    } catch (const std::exception& error) {
        if (AppContext* app = instance())
            app->Event_UnhandledException(QString::fromStdString(error.what()));
        else
            Dialogs::instance().message(QStringLiteral("Erreur:") + QString::fromStdString(error.what()));
    } catch (...) {
        if (AppContext* app = instance())
            app->Event_UnhandledException(QString());
    }
    return false;
}
