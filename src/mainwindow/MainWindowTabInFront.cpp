// The window's commands on the tab in front, each a menu item or a tool of the
// tab: show a page, step to the next or previous page, show the top or bottom
// of the page on screen, walk the view's history, step between data tabs, put
// the focus in the find field, look up the selected text, and the page counter
// "k / c" that Timer2 refreshes. A tab shows its pages in its PDF view or on
// its page canvas, as its view mode says. Pages follow the list and the
// search, never the reverse: nothing here touches the selection of the tab's
// page list.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/PagePane.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"
#include "shell/AppContext.h"

#include <QLineEdit>

namespace {

// The pages of a data tab; the file page's view shows no document.
PagePane* dataPages(const DataTab& tab)
{
    return tab.isFilePage() ? nullptr : tab.pages();
}

} // namespace

void MainWindow::mPDFGoTo(qint64 n)
{
    if (n < 0)
        return;
    currentTab().showPage(n);
    showAndActivate();
}


void MainWindow::mPDF_nextpage()
{
    currentTab().nextPage();
}

void MainWindow::mPDF_previouspage()
{
    currentTab().previousPage();
}

bool MainWindow::_PDFNext_Action()
{
    if (currentTab().isFilePage())
        return true;
    mPDF_nextpage();
    return true;
}

bool MainWindow::_PDFBack_Action()
{
    if (currentTab().isFilePage())
        return true;
    mPDF_previouspage();
    return true;
}


bool MainWindow::_PDFDown_Action()
{
    if (PagePane* pages = dataPages(currentTab()))
        pages->scrollScreen(true);
    return true;
}

bool MainWindow::_PDFUp_Action()
{
    if (PagePane* pages = dataPages(currentTab()))
        pages->scrollScreen(false);
    return true;
}

bool MainWindow::_TabLeft_Action()
{
    // Data tabs 1 .. n-1 form a ring; the file page is never chosen.
    const int n = PDFTb()->panelCount();
    if (n < 2)
        return true;
    int t = currentTab().index() - 1;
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
    int t = currentTab().index() + 1;
    if (t > n - 1)
        t = 1;
    PDFTb()->setValue(t);
    return true;
}

bool MainWindow::_PDFGoback_Action()
{
    // At the start of its history the view stays where it is.
    if (PagePane* pages = dataPages(currentTab()))
        pages->goBack();
    return true;
}

bool MainWindow::_PDFGoforward_Action()
{
    if (PagePane* pages = dataPages(currentTab()))
        pages->goForward();
    return true;
}

bool MainWindow::_PDFFind_Action()
{
    const DataTab& tab = currentTab();
    if (tab.isFilePage())
        return true;
    QLineEdit* field = tab.controls().FindTF;
    field->selectAll();
    field->setFocus(Qt::ShortcutFocusReason);
    return true;
}

bool MainWindow::_DicAppWinfromPDF_Action()
{
    // The file page has no page view; a view without a selection (hidden in
    // canvas mode or not) has nothing to look up.
    const DataTab& tab = currentTab();
    if (tab.isFilePage())
        return true;
    PageView* view = tab.viewWithDocument();
    if (!view)
        return true;
    const PageSelection selection = view->currentSelection();
    if (!selection.isValid() || selection.text.isEmpty())
        return true;

    if (AppContext* app = AppContext::instance())
        app->lookUpInDictionary(selection.text);
    return true;
}

void MainWindow::Timer2_Action()
{
    // A page of the panels may come before its tab (while a tab is built).
    const int t = PDFTb()->value();
    if (t == 0 || t >= m_tabs.size())
        return;
    const DataTab& tab = dataTab(t);
    // On the canvas, or on a tab whose PDF could not be opened, the counter
    // keeps its text instead of raising an error box twice a second.
    const QString counter = tab.pages() ? tab.pages()->pageCounterText() : QString();
    if (!counter.isEmpty())
        tab.controls().PageNumTF->setText(counter);
}
