// The right half's data tabs: each gets a tab of PDFTb with its page view and
// tool row, and its PDF loaded into the view. PDFTb and TB stay on one index.
#include "mainwindow/MainWindow.h"

#include "pageview/NewSmartCanvas.h"
#include "mainwindow/PerTab.h"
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
    mPDFtb_mSetPDF(perTab(pObjPdfFi, tab, "pObjPdfFi"), tab, dataName(perTab(pDataFolFi, tab, "pDataFolFi")));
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
    const int n = PDFTb()->panelCount();
    // Every member of the new tab must take index n, as must its array elements.
    if (memberCount(QStringLiteral("PDFView")) != n || pViewMode.size() != n || pDisplayMode.size() != n)
        throw ProgramError(QStringLiteral("The page views are out of step with the tabs (%1).").arg(n));
    QString caption = name.isEmpty() ? QString::number(n) : name;
    caption.remove(QStringLiteral(".pkg"), Qt::CaseInsensitive);
    QWidget* page = PDFTb()->appendTab(caption);

    const QList<QWidget*> members{newPDFView(), newNextPageBV(), newPrevPageBV(), newPageSizeSeg(),
                                  newLaunchBV(), newFindTF(),    newPageNumTF(),  newCameraBV(),
                                  newCanvasCB(), newViewCanvas()};
    for (QWidget* member : members) {
        placeOnPage(member, page);
        member->show();
        EventLoop::yield();
    }
    ViewCanvas(n)->hide();
    PageView* view = PDFView(n);
    EdgeLocks::setGeometry(view, QRect(view->pos(), PDFView(0)->size()));
    pDisplayMode.append(0);
    pViewMode.append(0);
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
    attachViewToData(index, view);
}

void MainWindow::PDFTb_Change()
{
    const int value = PDFTb()->value();
    TB()->setValue(value);
    pCurrentIDIndex = value;
}

PageView* MainWindow::pdfViewWithDocument(int tab) const
{
    if (tab <= 0 || tab >= memberCount(QStringLiteral("PDFView")))
        return nullptr;
    PageView* view = PDFView(tab);
    return view->pageCount() > 0 ? view : nullptr;
}
