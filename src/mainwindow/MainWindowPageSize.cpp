// Page scaling and the switch between a tab's PDF view and its page canvas,
// both done by the tab's page pane.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/PagePane.h"
#include "shell/AppResources.h"
#include "platform/BevelButton.h"
#include "platform/core/Errors.h"

#include <QLabel>
#include <QLineEdit>

namespace {

PagePane& paneOf(const DataTab& tab)
{
    if (!tab.pages())
        throw OutOfRangeError(QStringLiteral("PDFView(%1) does not exist.").arg(tab.index()));
    return *tab.pages();
}

} // namespace

void MainWindow::mSetImageSize(int tab)
{
    paneOf(dataTab(tab)).applyFit();
}

void MainWindow::PageSizeSeg_Action(int index)
{
    BevelButton* button = PageSizeSeg(index);
    PagePane& pages = paneOf(dataTab(index));
    PagePane::Fit fit = PagePane::Fit::Page;
    if (button->picture().cacheKey() == AppResources::cmd_FillWidth().cacheKey()) {
        button->setPicture(AppResources::cmd_FillHeight());
    } else {
        fit = PagePane::Fit::Width;
        button->setPicture(AppResources::cmd_FillWidth());
    }
    // The pressed state is what the package settings store: it follows the
    // choice, so that the tab opens next time as the user left it.
    button->setValue(fit == PagePane::Fit::Width);
    pages.setFit(fit);
    mWritePkgSettings(index);
}

void MainWindow::CanvasCB_Action(int index)
{
    mSwitchViewMode(index);
}

void MainWindow::mSwitchViewMode(int tab)
{
    PagePane& pages = paneOf(dataTab(tab));
    pages.switchView();
    // The find field serves the PDF view only; the credits go for good once
    // a canvas has shown.
    if (pages.showsCanvas()) {
        Label3()->hide();
        FindTF(tab)->hide();
    } else {
        FindTF(tab)->show();
    }
}
