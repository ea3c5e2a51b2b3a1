// Page commands of a data tab: show a page from its top, step to the next or
// previous page, show the top or bottom of the page on screen. A tab shows its
// pages in its PDF view or on its page canvas, as its view mode says. Pages
// follow the list and the search, never the reverse: nothing here touches the
// selection of the tab's page list.
#include "mainwindow/MainWindow.h"

#include "pageview/PagePane.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"

void MainWindow::showPageOfTab(int tab, qint64 n)
{
    // From the list and the search: the PDF view, even while the canvas shows.
    if (PagePane* pages = pagesOf(tab))
        pages->showPageInView(n);
}

void MainWindow::mPDFGoTo(qint64 n)
{
    if (n < 0)
        return;
    showPageOfTab(TB()->value(), n);
    showAndActivate();
}

void MainWindow::stepPage(int step)
{
    // In whichever of view and canvas the tab in front shows.
    if (PagePane* pages = pagesOf(PDFTb()->value()))
        pages->step(step);
}

void MainWindow::mPDF_nextpage()
{
    stepPage(1);
}

void MainWindow::mPDF_previouspage()
{
    stepPage(-1);
}

void MainWindow::NextPageBV_Action(int /*index*/)
{
    mPDF_nextpage();
}

void MainWindow::PrevPageBV_Action(int /*index*/)
{
    mPDF_previouspage();
}

bool MainWindow::_PDFNext_Action()
{
    if (PDFTb()->value() == 0)
        return true;
    NextPageBV_Action(0);
    return true;
}

bool MainWindow::_PDFBack_Action()
{
    if (PDFTb()->value() == 0)
        return true;
    PrevPageBV_Action(0);
    return true;
}

void MainWindow::scrollPage(bool down)
{
    if (PagePane* pages = pagesOf(PDFTb()->value()))
        pages->scrollScreen(down);
}

bool MainWindow::_PDFDown_Action()
{
    scrollPage(true);
    return true;
}

bool MainWindow::_PDFUp_Action()
{
    scrollPage(false);
    return true;
}
