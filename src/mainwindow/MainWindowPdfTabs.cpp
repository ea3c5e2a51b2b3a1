// The right half's data tabs: each gets a tab of PDFTb with its page view and
// tool row, and its PDF loaded into the view. PDFTb and TB stay on one index.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "data/DataObject.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/EventLoop.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

namespace {

// A package folder's name less its first ".pkg", letter case ignored.
QString dataName(const QString& packageFolder)
{
    QString name = QFileInfo(packageFolder).fileName();
    const qsizetype at = name.indexOf(QStringLiteral(".pkg"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        name.remove(at, 4);
    return name;
}

} // namespace

void MainWindow::mOpenPDF(int tab, int /*flag*/)
{
    const DataTab& data = dataTab(tab);
    mPDFtb_mSetPDF(data.pdfPath(), tab, dataName(data.packageFolder()));
}

void MainWindow::mPDFtb_mSetPDF(const QString& pdf, int tab, const QString& name)
{
    Timer1()->stop();
    mPDFtb_MakeNewTAB(name);
    mPDFtb_mLoadPDF(pdf, tab);
    Timer1()->start();
}

int MainWindow::mPDFtb_MakeNewTAB(const QString& name)
{
    Timer1()->stop();
    // The new tab of PDFTb is the right half of the tab being built.
    const int n = PDFTb()->panelCount();
    DataTab& tab = dataTab(n);
    QString caption = name.isEmpty() ? QString::number(n) : name;
    caption.remove(QStringLiteral(".pkg"), Qt::CaseInsensitive);
    QWidget* page = PDFTb()->appendTab(caption);

    const QList<QWidget*> members = tab.makeRightHalf();
    for (QWidget* member : members) {
        placeOnPage(member, page);
        member->show();
        EventLoop::yield();
    }
    ViewCanvas(n)->hide();
    PageView* view = PDFView(n);
    EdgeLocks::setGeometry(view, QRect(view->pos(), PDFView(0)->size()));
    return n;
}

void MainWindow::PDFView_GetView(int index)
{
    PageView* view = PDFView(index);
    if (index == 0) {
        pStartingPDFView = view;
        return;
    }
    // The view belongs to the tab of its own index, which is the tab being
    // built, whatever tab is shown meanwhile.
    if (const std::shared_ptr<DataObject> data = dataTab(index).data()) {
        data->PDFView = view;
        data->PDFWin = nullptr;
    }
}

void MainWindow::PDFTb_Change()
{
    const int value = PDFTb()->value();
    TB()->setValue(value);
    pCurrentIDIndex = value;
}

PageView* MainWindow::pdfViewWithDocument(int tab) const
{
    PagePane* pages = pagesOf(tab);
    return pages && pages->hasPages() ? pages->view() : nullptr;
}
