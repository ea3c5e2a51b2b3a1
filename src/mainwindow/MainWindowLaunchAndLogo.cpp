// The PDF launch button, the maker's logo and the version label.
#include "mainwindow/MainWindow.h"

void MainWindow::LaunchBV_Action(int)
{
}

void MainWindow::Canvas1_Paint(QPainter&, const QSize&)
{
}

void MainWindow::VersionST_Open()
{
}
