// The main window's own events: opening, activation and closing.
#include "mainwindow/MainWindow.h"

#include "app/App.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/core/EventLoop.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QTreeWidget>

void MainWindow::Event_Open()
{
    // The file page's elements of the arrays that start empty.
    pDataFolFi.append(QString());
    pObjPdfFi.append(QString());
    pSearchCurrentPosition.append(-1);
    // The file page shows no page list and no search popup.
    LB(0)->hide();
    EventLoop::yield();
    SearchObjectPU(0)->hide();
    EventLoop::yield();
    QRect url = URLBV()->geometry();
    url.moveTopLeft(URLBV()->parentWidget()->mapFrom(content(), QPoint(105, 80)));
    EdgeLocks::setGeometry(URLBV(), url);
    showAndActivate();
}

void MainWindow::Event_Activate()
{
    if (App* app = App::instance())
        app->pCurrentMainWindowID = pMyIDNum;
}

void MainWindow::Event_Close()
{
}

void MainWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void MainWindow::closeByApp()
{
    m_closingByApp = true;
    close();
}

bool MainWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    App* app = App::instance();
    if (m_closingByApp || !app || app->isQuitting()) {
        Event_Close();
        event->accept();
        return;
    }
    // A window manager that offers a close button anyway: treat it as Close
    // Main Window for this window, so the registry never holds a closed window.
    event->ignore();
    app->pCurrentMainWindowID = pMyIDNum;
    App::guarded([app] {
        app->mCloseMainWindow();
        return true;
    });
}
