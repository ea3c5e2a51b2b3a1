// The main window's menu commands and their enabling.
#include "mainwindow/MainWindow.h"

void MainWindow::AddMenuHandlers()
{
}

void MainWindow::Event_EnableMenuItems()
{
}
