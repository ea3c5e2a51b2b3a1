#include "mainwindow/MainWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMenuBar>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // The shared menu bar comes first, before any other property is set.
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("MainWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Main windows have no close box: they close through Close Main Window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QStringLiteral("Parvelonde"));
    resize(1200, 800);
    AddMenuHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::Event_Open()
{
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

void MainWindow::AddMenuHandlers()
{
}

void MainWindow::Event_EnableMenuItems()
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
