// Events of the left half: the page panel, the page lists, the search
// controls and the status line.
#include "mainwindow/MainWindow.h"

#include "platform/PagePanel.h"
#include "platform/TabPanel.h"

#include <QLabel>

void MainWindow::TB_Change()
{
    // Brings PDFTb to the page shown; PDFTb's own change handler then finds
    // TB already there.
    if (pTabProtect)
        return;
    pTabProtect = true;
    PDFTb()->setValue(TB()->value());
    pTabProtect = false;
}

void MainWindow::URLBV_Action()
{
}

void MainWindow::LB_Change(int)
{
}

bool MainWindow::LB_SortColumn(int, int)
{
    return false;
}

void MainWindow::SearchBT_Action(int)
{
}

void MainWindow::SearchObjectPU_Change(int)
{
}

void MainWindow::SearchTF_TextChange(int)
{
}

void MainWindow::SearchObjectPUNum_Change(int)
{
}

void MainWindow::ShowIndexBV_Action(int)
{
}

void MainWindow::Timer1_Action()
{
    StatusST()->setText(QString());
}
