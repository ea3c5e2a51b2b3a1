// Opening a data package as a tab: its model, its page of the left panel with
// the tab's own page list and search controls, its settings and page table
// read, and its page view on the right.
//
// The build is all or nothing: a build that fails part-way is taken back whole
// (its tab object and its pages) before the error is reported.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/NewSmartCanvas.h"
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/PkgSettings.h"
#include "mainwindow/WindowDataTab.h"
#include "modules/ThisAppliModule.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Gives `member` the geometry of `templ` in the named coordinates, keeping its
// own for the rest, so a tab opened after the window was resized matches.
enum Copy { Width = 1, Height = 2, Top = 4 };

void copyGeometry(QWidget* member, const QWidget* templ, int what)
{
    QRect r = member->geometry();
    if (what & Top)
        r.moveTop(templ->y());
    if (what & Width)
        r.setWidth(templ->width());
    if (what & Height)
        r.setHeight(templ->height());
    EdgeLocks::setGeometry(member, r);
}

} // namespace

void MainWindow::mReadPkgSettings(const QString& packageFolder, int tab)
{
    WindowDataTab controls(*this, tab);
    PkgSettings::mReadPkgSettings(packageFolder, *dataObjectOf(tab), controls);
}

void MainWindow::mReadData(const QString& packageFolder, DataObject& data, int tab)
{
    WindowDataTab controls(*this, tab);
    PackageReader::mReadData(packageFolder, data, controls);
}

DataObject* MainWindow::dataObjectOf(int tab) const
{
    return tab > 0 && tab < m_tabs.size() ? m_tabs.at(tab)->data().get() : nullptr;
}

void MainWindow::mMakeNewTab(const QString& packageFolder)
{
    const int tab = TB()->panelCount();
    const int shownBefore = PDFTb()->value();
    try {
        buildTab(packageFolder, tab);
    } catch (...) {
        dropTab(tab, shownBefore);
        throw;
    }
}

void MainWindow::fitLeftHalfMembers(int tab)
{
    copyGeometry(LB(tab), LB(0), Width | Height);
    copyGeometry(SearchBT(tab), SearchBT(0), Top);
    copyGeometry(SearchObjectPU(tab), SearchObjectPU(0), Top | Width);
    copyGeometry(SearchTF(tab), SearchTF(0), Top | Width);
    copyGeometry(SearchObjectPUNum(tab), SearchObjectPUNum(0), Top | Width);
    copyGeometry(Label1(tab), Label1(0), Top);
    copyGeometry(Label2(tab), Label2(0), Top);
    copyGeometry(ShowIndexBV(tab), ShowIndexBV(0), Top);
}

void MainWindow::buildTab(const QString& packageFolder, int tab)
{
    auto data = std::make_shared<DataObject>();
    data->Constructor();
    pProtectPref = true;
    data->DataPackageFi = packageFolder;
    pCurrentIDIndex = tab;
    QWidget* page = TB()->appendPage();

    auto* dataTab = new DataTab(*this, tab);
    m_tabs.append(dataTab);
    const QList<QWidget*> members = dataTab->makeLeftHalf();
    for (QWidget* member : members) {
        placeOnPage(member, page);
        EventLoop::yield();
    }
    dataTab->makeStatusLine(page);
    WaitST(tab)->show();
    LB(tab)->hide();
    fitLeftHalfMembers(tab);
    ShowIndexBV(tab)->setEnabled(true);
    ShowIndexBV(tab)->setText(QStringLiteral("Index"));
    nameForAccessibility(tab);
    connectReturnToFind(tab);

    dataTab->setPackageFolder(packageFolder);
    dataTab->setPdfPath(ThisAppliModule::mThis_GetPdfFi(packageFolder));
    dataTab->setData(data);

    mReadPkgSettings(data->DataPackageFi, tab);
    mReadData(packageFolder, *data, tab);
    mOpenPDF(tab, 0);
    FindTF(tab)->setAccessibleName(FindTF(tab)->placeholderText());
    PDFTb()->setValue(tab);

    for (QWidget* member : members) {
        member->show();
        EventLoop::yield();
    }
    WaitST(tab)->hide();
    pProtectPref = false;
}

void MainWindow::nameForAccessibility(int tab)
{
    // Screen readers name a field from its label or hint; Qt does not take
    // a placeholder for a name by itself.
    SearchTF(tab)->setAccessibleName(SearchTF(0)->placeholderText());
    SearchObjectPU(tab)->setAccessibleName(Label1(0)->text().trimmed());
    SearchObjectPUNum(tab)->setAccessibleName(Label2(0)->text().trimmed());
    LB(tab)->setAccessibleName(QStringLiteral("Pages"));
    SearchBT(tab)->setAccessibleName(SearchBT(0)->text());
    ShowIndexBV(tab)->setAccessibleName(QStringLiteral("Index"));
}

void MainWindow::dropTab(int tab, int shownBefore)
{
    // The tab may have failed before it was added to the list.
    while (m_tabs.size() > tab)
        m_tabs.takeLast()->discard();
    TB()->removePagesFrom(tab);
    PDFTb()->removePagesFrom(tab);
    PDFTb()->setValue(std::min(shownBefore, PDFTb()->panelCount() - 1));
    pCurrentIDIndex = PDFTb()->value();
    Timer1()->start();
    pProtectPref = false;
}
