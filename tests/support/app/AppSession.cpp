#include "support/app/AppSession.h"
#include "editor/EditorDataSection.h"

#include "app/App.h"
#include "shell/MainMenuBar.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "modules/Fi_Module.h"
#include "modules/ThisAppliModule.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

AppSession::AppSession(bool open)
{
    resetApp();
    if (open)
        App::instance()->Event_Open();
}

AppSession::~AppSession()
{
    resetApp();
}

MainWindow* AppSession::window(int i) const
{
    return App::instance()->pMainWindowArray.value(i, nullptr);
}

int AppSession::windowCount() const
{
    return int(App::instance()->pMainWindowArray.size());
}

bool AppSession::waitForSaveLeftoverSweep() const
{
    return QTest::qWaitFor([] {
        const SaveLeftoverSweep::InBackground* sweep = App::instance()->saveLeftoverSweep();
        return sweep && sweep->finished();
    });
}

void AppSession::resetApp()
{
    App* app = App::instance();
    // The clean-up of a start walks the home that the test is about to remove.
    app->stopSaveLeftoverSweep();
    app->watchSaveLeftoverSweep({});
    // An editor left open goes first, without saving what the test left in it.
    if (EditWindow* editor = EditWindow::existing()) {
        editor->dataSection().mResetData();
        editor->close();
    }
    // A window's close gives the event loop a turn, in which a close the test
    // left pending may take another window out of the registry and delete it:
    // each window is held weakly and leaves the registry before it closes, as
    // the program's own Close Main Window does.
    // A test that quit the program has had its main windows closed and
    // deleted by the quit, which ends the program before the registry matters.
    if (app->isQuitting())
        app->pMainWindowArray.clear();
    QList<QPointer<MainWindow>> windows;
    for (MainWindow* window : std::as_const(app->pMainWindowArray))
        windows.append(window);
    for (const QPointer<MainWindow>& window : std::as_const(windows)) {
        if (!window)
            continue;
        app->pMainWindowArray.removeAll(window.data());
        window->closeByApp();
    }
    app->pMainWindowArray.clear();
    for (MenuItem* item : MainMenuBar::instance()->commandItems())
        if (item->name() == QLatin1String("WindowsMainWindow") && item->index() > 0)
            MainMenuBar::instance()->removeItem(item);
    app->pMainWindowMenuitem.clear();
    app->pCurrentMainWindowID = 0;
    app->pEditMode = false;
    app->pScreenshotwindowShown = false;
    app->pDataFolder.clear();
    app->pActiveDataFolder.clear();
    app->pPrefFolder.clear();
    Fi_Module::pFiMod_UserPrefContainer.clear();
    ThisAppliModule::pPDFfolder.clear();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
