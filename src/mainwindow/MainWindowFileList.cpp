// The library's file list on the file page.
#include "mainwindow/MainWindow.h"

void MainWindow::OpenBT_Action()
{
}

void MainWindow::FileLB_Open()
{
}

void MainWindow::FileLB_ExpandRow(QTreeWidgetItem*)
{
}

void MainWindow::FileLB_DoubleClick()
{
}

void MainWindow::FileLB_CollapseRow(QTreeWidgetItem*)
{
}

void MainWindow::FileLB_MouseEnter()
{
}
