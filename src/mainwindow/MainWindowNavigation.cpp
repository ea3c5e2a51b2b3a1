// Page stepping of a data tab's page view.
#include "mainwindow/MainWindow.h"

void MainWindow::PrevPageBV_Action(int)
{
}

void MainWindow::NextPageBV_Action(int)
{
}
