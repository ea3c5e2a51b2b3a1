// Page scaling and the switch between a tab's PDF view and its page canvas.
#include "mainwindow/MainWindow.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/AppResources.h"
#include "mainwindow/PerTab.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QLabel>
#include <QLineEdit>

#include <cmath>

void MainWindow::mSetImageSize(int tab)
{
    const int displayMode = perTab(pDisplayMode, tab, "pDisplayMode");
    if (perTab(pViewMode, tab, "pViewMode") == 0) {
        // A tab whose PDF could not be opened has nothing to fit.
        PageView* view = pdfViewWithDocument(tab);
        if (!view)
            return;
        if (displayMode == 0) {
            view->setAutoScales(true);
            return;
        }
        view->setAutoScales(false);
        view->setScaleFactor(1.0);
        const int hostWidth = PDFView(tab)->width();
        const double rowWidth = std::trunc(view->rowSizeForPage(view->currentPage()).width());
        if (rowWidth > 0)
            view->setScaleFactor(hostWidth / rowWidth);
        return;
    }
    NewSmartCanvas* canvas = ViewCanvas(tab);
    canvas->SetDisplayMode(displayMode == 0 ? 0 : 1, 1.0);
    canvas->update();
}

void MainWindow::PageSizeSeg_Action(int index)
{
    BevelButton* button = PageSizeSeg(index);
    int& displayMode = perTab(pDisplayMode, index, "pDisplayMode");
    if (button->picture().cacheKey() == AppResources::cmd_FillWidth().cacheKey()) {
        displayMode = 0;
        button->setPicture(AppResources::cmd_FillHeight());
    } else {
        displayMode = 1;
        button->setPicture(AppResources::cmd_FillWidth());
    }
    // The pressed state is what the package settings store: it follows the
    // choice, so that the tab opens next time as the user left it.
    button->setValue(displayMode == 1);
    mSetImageSize(index);
    mWritePkgSettings(index);
}

void MainWindow::CanvasCB_Action(int index)
{
    mSwitchViewMode(index);
}

void MainWindow::mSwitchViewMode(int tab)
{
    int& viewMode = perTab(pViewMode, tab, "pViewMode");
    PageView* host = PDFView(tab);
    NewSmartCanvas* canvas = ViewCanvas(tab);
    // A hidden view is parked at the content area's top-left corner, 5 by 5.
    const auto park = [this](QWidget* control) {
        const QPoint corner = control->parentWidget()->mapFrom(content(), QPoint(0, 0));
        EdgeLocks::setGeometry(control, QRect(corner, QSize(5, 5)));
        control->hide();
    };
    if (viewMode == 0) {
        const QRect place = host->geometry();
        park(host);
        EdgeLocks::setGeometry(canvas, place);
        canvas->show();
        canvas->setEnabled(true);
        Label3()->hide();
        FindTF(tab)->hide();
        viewMode = 1;
    } else {
        const QRect place = canvas->geometry();
        park(canvas);
        canvas->setEnabled(false);
        EdgeLocks::setGeometry(host, place);
        host->show();
        host->setEnabled(true);
        FindTF(tab)->show();
        viewMode = 0;
    }
}
