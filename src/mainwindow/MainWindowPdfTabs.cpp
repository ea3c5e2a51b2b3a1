// The right half's data tabs: each gets a tab of PDFTb with its page view and
// tool row, and its PDF loaded into the view. PDFTb and TB stay on one index:
// each follows the other.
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

void MainWindow::openRightHalf(DataTab& tab)
{
    Timer1()->stop();
    const int n = tab.index();
    QString caption = dataName(tab.packageFolder());
    if (caption.isEmpty())
        caption = QString::number(n);
    caption.remove(QStringLiteral(".pkg"), Qt::CaseInsensitive);
    // The new tab of PDFTb is the right half of the tab being built.
    QWidget* page = PDFTb()->appendTab(caption);

    const QList<QWidget*> members = tab.makeRightHalf();
    for (QWidget* member : members) {
        placeOnPage(member, page);
        member->show();
        EventLoop::yield();
    }
    dataTab(n).controls().ViewCanvas->hide();
    PageView* view = dataTab(n).controls().PDFView;
    EdgeLocks::setGeometry(view, QRect(view->pos(), dataTab(0).controls().PDFView->size()));
    tab.loadPdf(tab.pdfPath());
    Timer1()->start();
}

void MainWindow::TB_Change()
{
    if (pTabProtect)
        return;
    pTabProtect = true;
    PDFTb()->setValue(TB()->value());
    pTabProtect = false;
}

void MainWindow::PDFTb_Change()
{
    const int value = PDFTb()->value();
    TB()->setValue(value);
    pCurrentIDIndex = value;
}
