// Stepping between data tabs, and walking the page view's own history.
#include "mainwindow/MainWindow.h"

#include "pageview/PagePane.h"
#include "platform/TabPanel.h"

bool MainWindow::_TabLeft_Action()
{
    // Data tabs 1 .. n-1 form a ring; the file page is never chosen.
    const int n = PDFTb()->panelCount();
    if (n < 2)
        return true;
    int t = PDFTb()->value() - 1;
    if (t < 1)
        t = n - 1;
    PDFTb()->setValue(t);
    return true;
}

bool MainWindow::_TabRight_Action()
{
    const int n = PDFTb()->panelCount();
    if (n < 2)
        return true;
    int t = PDFTb()->value() + 1;
    if (t > n - 1)
        t = 1;
    PDFTb()->setValue(t);
    return true;
}

bool MainWindow::_PDFGoback_Action()
{
    // At the start of its history the view stays where it is.
    if (const int t = PDFTb()->value(); t != 0) {
        if (PagePane* pages = pagesOf(t))
            pages->goBack();
    }
    return true;
}

bool MainWindow::_PDFGoforward_Action()
{
    if (const int t = PDFTb()->value(); t != 0) {
        if (PagePane* pages = pagesOf(t))
            pages->goForward();
    }
    return true;
}
