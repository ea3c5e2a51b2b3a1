// Page commands of a data tab: show a page from its top, step to the next or
// previous page, show the top or bottom of the page on screen. A tab shows its
// pages in its PDF view or on its page canvas, as its view mode says. Pages
// follow the list and the search, never the reverse: nothing here touches the
// selection of the tab's page list.
#include "mainwindow/MainWindow.h"

#include "pageview/NewSmartCanvas.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QPdfDocument>

#include <algorithm>

namespace {

// The top of a page, in page points (y counts up from the page's bottom).
// Taken from the page's own size, so that the top is reached at any scale.
QPointF topOf(const PageView* view, int page)
{
    return QPointF(0, view->document()->pagePointSize(page).height());
}

void goToTop(PageView* view, int page)
{
    view->goToDestination(page, topOf(view, page));
}

} // namespace

void MainWindow::showPageOfTab(int tab, qint64 n)
{
    if (n < 0)
        return;
    PageView* view = pdfViewWithDocument(tab);
    if (!view)
        return;
    const int page = int(std::min<qint64>(n, view->pageCount() - 1));
    goToTop(view, page);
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
    const int tab = PDFTb()->value();
    if (tab <= 0)
        return;
    PageView* view = pdfViewWithDocument(tab);
    if (!view)
        return;
    const int current = std::max(view->currentPage(), 0);
    const int next = std::clamp(current + step, 0, view->pageCount() - 1);
    goToTop(view, next);
}

void MainWindow::mPDF_nextpage()
{
    stepPage(1);
}

void MainWindow::mPDF_previouspage()
{
    stepPage(-1);
}

bool MainWindow::showsCanvas(int tab) const
{
    return tab >= 0 && tab < pViewMode.size() && pViewMode.at(tab) != 0;
}

void MainWindow::NextPageBV_Action(int /*index*/)
{
    const int tab = TB()->value();
    if (showsCanvas(tab))
        ViewCanvas(tab)->PageManipulation(1);
    else
        mPDF_nextpage();
}

void MainWindow::PrevPageBV_Action(int /*index*/)
{
    const int tab = TB()->value();
    if (showsCanvas(tab))
        ViewCanvas(tab)->PageManipulation(-1);
    else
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
    const int tab = PDFTb()->value();
    if (tab <= 0)
        return;
    if (showsCanvas(TB()->value())) {
        ViewCanvas(tab)->Scroll_Vertical(down ? 1 : 0);
        return;
    }
    PageView* view = pdfViewWithDocument(tab);
    if (!view)
        return;
    const int page = std::max(view->currentPage(), 0);
    if (down)
        view->goToDestination(page, QPointF(0, 0));
    else
        goToTop(view, page);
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
