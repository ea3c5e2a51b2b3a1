#include "OpenedProgram.h"

#include "app/App.h"
#include "mainwindow/MainWindow.h"

#include <QApplication>
#include <QDeadlineTimer>

OpenedProgram::OpenedProgram()
{
    App::instance()->Event_Open();
}

OpenedProgram::~OpenedProgram()
{
    App* app = App::instance();
    for (QWidget* window : QApplication::topLevelWidgets())
        if (!qobject_cast<MainWindow*>(window))
            window->close();
    for (MainWindow* main : std::as_const(app->pMainWindowArray))
        main->closeByApp();
    app->pMainWindowArray.clear();
    app->pMainWindowMenuitem.clear();
    app->pCurrentMainWindowID = 0;
    app->pScreenshotwindowShown = false;
    app->pPrefFolder.clear();
    app->pDataFolder.clear();
    app->pActiveDataFolder.clear();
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
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
