/*
 * Sets up the application and its dialogs, then runs the event loop.
 */
#include "app/App.h"
#include "app/QuitWhenShown.h"
#include "modules/FileTypes1.h"
#include "platform/QtDialogs.h"

#include <QTimer>

int main(int argc, char** argv)
{
    // Qt heeds this policy only when it is set before the application object exists.
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    FileTypes1::_Initialize();
    App app(argc, argv);
    QtDialogs dialogs;
    Dialogs::setInstance(&dialogs);
    // The Open event is the first event the application object receives.
    QTimer::singleShot(0, &app, [&app] { app.Event_Open(); });
    QuitWhenShown::installIfAsked(app);
    const int result = app.exec();
    // `dialogs` is local to main, so the shared pointer is cleared before it is destroyed.
    Dialogs::setInstance(nullptr);
    return result;
}
