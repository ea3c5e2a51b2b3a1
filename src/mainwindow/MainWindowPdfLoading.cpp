// Opening a data tab's PDF into its page view.
#include "mainwindow/MainWindow.h"

#include "data/DataObject.h"
#include "mainwindow/DataTab.h"
#include "shell/AppResources.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QCheckBox>

void MainWindow::mPDFtb_mLoadPDF(const QString& pdf, int tab)
{
    DataTab& dataTab = this->dataTab(tab);
    const std::shared_ptr<DataObject> data = dataTab.data();
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(tab));
    PagePane* pages = dataTab.pages();
    if (!pages)
        throw OutOfRangeError(QStringLiteral("PDFView(%1) does not exist.").arg(tab));
    data->PDFFi = pdf;
    if (!pages->openPdf(pdf)) {
        // The tab is still built, with an empty view that ignores page commands.
        Dialogs::instance().message(QStringLiteral("PDFを開けませんでした。\nThe PDF could not be opened: ") + pdf);
    }
    data->PDFDocuement = pages->document();
    pages->view()->setAntiAlias(AntiAliasCB()->isChecked());
    // The stored page size is the one the tab opens with; the page-size
    // button keeps it (its pressed state is what the settings store).
    const bool fitWidth = data->PkgPref.size() > 2 && data->PkgPref.at(2) == 1;
    PageSizeSeg(tab)->setValue(fitWidth);
    PageSizeSeg(tab)->setPicture(fitWidth ? AppResources::cmd_FillWidth() : AppResources::cmd_FillHeight());
    pages->setFit(fitWidth ? PagePane::Fit::Width : PagePane::Fit::Page);
}
