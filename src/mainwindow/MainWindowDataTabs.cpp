// Opening a data package as a tab: its model, its page of the left panel with
// the tab's own page list and search controls, one element in every per-tab
// array, its settings and page table read, and its page view on the right.
//
// The build is all or nothing: every per-tab array and control array must stay
// in step with the two panels, so a build that fails part-way is taken back
// whole before the error is reported.
#include "mainwindow/MainWindow.h"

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

template <class List>
void truncate(List& list, int size)
{
    while (list.size() > size)
        list.removeLast();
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
    return tab > 0 && tab < pDataObjArr.size() ? pDataObjArr.at(tab).get() : nullptr;
}

void MainWindow::mMakeNewTab(const QString& packageFolder)
{
    // A build yields to the event loop; a second one started meanwhile would
    // take the same index, so it is refused.
    if (m_buildingTab) {
        Dialogs::instance().message(busyOpeningMessage());
        return;
    }
    m_buildingTab = true;
    const int tab = TB()->panelCount();
    const int shownBefore = PDFTb()->value();
    try {
        buildTab(packageFolder, tab);
    } catch (...) {
        undoTab(tab, shownBefore);
        throw;
    }
    m_buildingTab = false;
}

QString MainWindow::busyOpeningMessage()
{
    return QStringLiteral("データを読み込み中です。しばらくお待ちください。/ A data is being opened; please wait.");
}

QList<QWidget*> MainWindow::makeLeftHalfMembers(int tab)
{
    const QList<QWidget*> members{newLB(),     newSearchBT(), newSearchObjectPU(), newSearchTF(),
                                  newWaitST(), newSearchObjectPUNum(), newLabel1(), newLabel2(),
                                  newShowIndexBV()};
    for (const QString& name : {QStringLiteral("LB"), QStringLiteral("ShowIndexBV")})
        if (memberCount(name) != tab + 1)
            throw ProgramError(QStringLiteral("%1(%2) is out of step with the tabs.").arg(name).arg(tab));
    return members;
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

    const QList<QWidget*> members = makeLeftHalfMembers(tab);
    for (QWidget* member : members) {
        placeOnPage(member, page);
        EventLoop::yield();
    }
    addTabStatusLine(tab, page);
    WaitST(tab)->show();
    LB(tab)->hide();
    fitLeftHalfMembers(tab);
    ShowIndexBV(tab)->setEnabled(true);
    ShowIndexBV(tab)->setText(QStringLiteral("Index"));
    nameForAccessibility(tab);
    connectReturnToFind(tab);

    pDataFolFi.append(packageFolder);
    pObjPdfFi.append(ThisAppliModule::mThis_GetPdfFi(packageFolder));
    pDataObjArr.append(data);

    mReadPkgSettings(data->DataPackageFi, tab);
    mReadData(pDataFolFi.at(tab), *data, tab);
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

void MainWindow::removeMembersFrom(int tab)
{
    m_LB.removeFrom(tab);
    m_WaitST.removeFrom(tab);
    m_SearchBT.removeFrom(tab);
    m_SearchObjectPU.removeFrom(tab);
    m_SearchTF.removeFrom(tab);
    m_SearchObjectPUNum.removeFrom(tab);
    m_Label1.removeFrom(tab);
    m_Label2.removeFrom(tab);
    m_ShowIndexBV.removeFrom(tab);
    m_PDFView.removeFrom(tab);
    m_FindTF.removeFrom(tab);
    m_PrevPageBV.removeFrom(tab);
    m_NextPageBV.removeFrom(tab);
    m_LaunchBV.removeFrom(tab);
    m_PageNumTF.removeFrom(tab);
    m_CameraBV.removeFrom(tab);
    m_CanvasCB.removeFrom(tab);
    m_PageSizeSeg.removeFrom(tab);
    m_ViewCanvas.removeFrom(tab);
}

void MainWindow::undoTab(int tab, int shownBefore)
{
    truncate(pDataFolFi, tab);
    truncate(pObjPdfFi, tab);
    truncate(pDataObjArr, tab);
    truncate(pViewMode, tab);
    truncate(pDisplayMode, tab);
    truncate(m_tabStatusLines, tab);
    removeMembersFrom(tab);
    TB()->removePagesFrom(tab);
    PDFTb()->removePagesFrom(tab);
    PDFTb()->setValue(std::min(shownBefore, PDFTb()->panelCount() - 1));
    pCurrentIDIndex = PDFTb()->value();
    Timer1()->start();
    pProtectPref = false;
    m_buildingTab = false;
}
