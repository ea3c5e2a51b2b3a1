// Find in a data tab's PDF.
#include "mainwindow/MainWindow.h"

bool MainWindow::FindTF_KeyDown(int, const QString&)
{
    return false;
}
