// The screen capture of a page view and the 5K option.
#include "mainwindow/MainWindow.h"

void MainWindow::FiveKCB_Open()
{
}

void MainWindow::FiveKCB_Action()
{
}

void MainWindow::CameraBV_Action(int)
{
}
