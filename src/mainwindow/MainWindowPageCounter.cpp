// The page counter of the current tab.
#include "mainwindow/MainWindow.h"

void MainWindow::Timer2_Action()
{
}
