// Opening a data tab's PDF into its page view.
#include "mainwindow/MainWindow.h"

#include "data/DataObject.h"
#include "shell/AppResources.h"
#include "mainwindow/PerTab.h"
#include "modules/FileKinds.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QPdfDocument>

namespace {

DataObject& dataOf(const QList<std::shared_ptr<DataObject>>& array, int tab)
{
    const std::shared_ptr<DataObject>& data = perTab(array, tab, "pDataObjArr");
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(tab));
    return *data;
}

} // namespace

void MainWindow::attachViewToData(int tab, PageView* view)
{
    if (tab < pDataObjArr.size() && pDataObjArr.at(tab)) {
        pDataObjArr.at(tab)->PDFView = view;
        pDataObjArr.at(tab)->PDFWin = nullptr;
    }
}

void MainWindow::mPDFtb_mLoadPDF(const QString& pdf, int tab)
{
    DataObject& data = dataOf(pDataObjArr, tab);
    PageView* view = PDFView(tab);
    data.PDFFi = pdf;
    auto document = std::make_shared<QPdfDocument>();
    // Only a regular file is loaded: a named pipe in the PDF's place would
    // hold the window until someone writes into it.
    if (!pdf.isEmpty() && (!FileKinds::isRegularFile(pdf) || document->load(pdf) != QPdfDocument::Error::None)) {
        // The tab is still built, with an empty view that ignores page commands.
        Dialogs::instance().message(QStringLiteral("PDFを開けませんでした。\nThe PDF could not be opened: ") + pdf);
    }
    data.PDFDocuement = document;
    view->setDocument(document.get());
    view->setAntiAlias(AntiAliasCB()->isChecked());
    // The stored page size is the one the tab opens with; the page-size
    // button keeps it (its pressed state is what the settings store).
    const bool fitWidth = data.PkgPref.size() > 2 && data.PkgPref.at(2) == 1;
    PageSizeSeg(tab)->setValue(fitWidth);
    perTab(pDisplayMode, tab, "pDisplayMode") = fitWidth ? 1 : 0;
    PageSizeSeg(tab)->setPicture(fitWidth ? AppResources::cmd_FillWidth() : AppResources::cmd_FillHeight());
    mSetImageSize(tab);
}
