// Opening a data tab's PDF into its page view.
#include "mainwindow/MainWindow.h"

#include "mainwindow/FormPictures.h"
#include "mainwindow/PerTab.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QPdfDocument>

void MainWindow::attachViewToData(int, PageView*)
{
}

void MainWindow::mPDFtb_mLoadPDF(const QString& pdf, int tab)
{
    PageView* view = PDFView(tab);
    auto* document = new QPdfDocument(view);
    if (!pdf.isEmpty() && document->load(pdf) != QPdfDocument::Error::None) {
        // The tab is still built, with an empty view that ignores page commands.
        Dialogs::instance().message(QStringLiteral("PDFを開けませんでした。\nThe PDF could not be opened: ") + pdf);
    }
    view->setDocument(document);
    view->setAntiAlias(AntiAliasCB()->isChecked());
    mSetImageSize(tab);
}
