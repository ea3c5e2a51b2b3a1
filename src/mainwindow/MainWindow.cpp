// Construction of a main window, its control accessors and the helpers that
// place its controls.
#include "mainwindow/MainWindow.h"

#include "shell/AppContext.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/PaintCanvas.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    // The start values of the properties are set by their initialisers.
    Layout();
    CreateControls();
    // The controls' own open handlers, before the window's Open event.
    guarded([this] { FileLB_Open(); });
    guarded([this] { FiveKCB_Open(); });
    guarded([this] { VersionST_Open(); });
    AddMenuHandlers();
}

MainWindow::~MainWindow() = default;

void MainWindow::guarded(const std::function<void()>& handler)
{
    HandlerGuard::Running running(m_handlers);
    AppContext::guarded([&handler] {
        handler();
        return true;
    });
}

void MainWindow::place(QWidget* control, QWidget* parent, const QRect& windowRect, int edges)
{
    control->setParent(parent);
    const QPoint offset = parent->mapTo(m_content, QPoint(0, 0));
    control->setGeometry(windowRect.translated(-offset));
    EdgeLocks::lock(control, EdgeLocks::Edges(edges));
    control->show();
}

void MainWindow::placeOnPage(QWidget* control, QWidget* page)
{
    const QRect windowRect(control->parentWidget()->mapTo(m_content, control->pos()), control->size());
    const bool hidden = control->isHidden();
    place(control, page, windowRect, int(EdgeLocks::edges(control)));
    control->setHidden(hidden);
}

QWidget* MainWindow::filePage() const
{
    return m_TB->page(0);
}

QWidget* MainWindow::filesTab() const
{
    return m_PDFTb->page(0);
}

// --- Accessors ------------------------------------------------------------------

PagePanel* MainWindow::TB() const { return m_TB; }
BevelButton* MainWindow::URLBV() const { return m_URLBV; }
QTreeWidget* MainWindow::LB(int i) const { return m_LB.at(i); }
QLabel* MainWindow::WaitST(int i) const { return m_WaitST.at(i); }
QPushButton* MainWindow::SearchBT(int i) const { return m_SearchBT.at(i); }
QComboBox* MainWindow::SearchObjectPU(int i) const { return m_SearchObjectPU.at(i); }
QLineEdit* MainWindow::SearchTF(int i) const { return m_SearchTF.at(i); }
QComboBox* MainWindow::SearchObjectPUNum(int i) const { return m_SearchObjectPUNum.at(i); }
QLabel* MainWindow::Label1(int i) const { return m_Label1.at(i); }
QLabel* MainWindow::Label2(int i) const { return m_Label2.at(i); }
BevelButton* MainWindow::ShowIndexBV(int i) const { return m_ShowIndexBV.at(i); }
QFrame* MainWindow::Placard1() const { return m_Placard1; }
BevelButton* MainWindow::OpenBT() const { return m_OpenBT; }
BevelButton* MainWindow::ExportBV() const { return m_ExportBV; }
QTreeWidget* MainWindow::FileLB() const { return m_FileLB; }
QLabel* MainWindow::StatusST() const { return m_StatusST; }
QTimer* MainWindow::Timer1() const { return m_Timer1; }
TabPanel* MainWindow::PDFTb() const { return m_PDFTb; }
QCheckBox* MainWindow::FiveKCB() const { return m_FiveKCB; }
PageView* MainWindow::PDFView(int i) const { return m_PDFView.at(i); }
QLineEdit* MainWindow::FindTF(int i) const { return m_FindTF.at(i); }
BevelButton* MainWindow::PrevPageBV(int i) const { return m_PrevPageBV.at(i); }
BevelButton* MainWindow::NextPageBV(int i) const { return m_NextPageBV.at(i); }
BevelButton* MainWindow::LaunchBV(int i) const { return m_LaunchBV.at(i); }
QLineEdit* MainWindow::PageNumTF(int i) const { return m_PageNumTF.at(i); }
BevelButton* MainWindow::CameraBV(int i) const { return m_CameraBV.at(i); }
QCheckBox* MainWindow::CanvasCB(int i) const { return m_CanvasCB.at(i); }
BevelButton* MainWindow::PageSizeSeg(int i) const { return m_PageSizeSeg.at(i); }
NewSmartCanvas* MainWindow::ViewCanvas(int i) const { return m_ViewCanvas.at(i); }
PaintCanvas* MainWindow::Canvas1() const { return m_Canvas1; }
QLabel* MainWindow::VersionST() const { return m_VersionST; }
QTimer* MainWindow::Timer2() const { return m_Timer2; }
QProgressBar* MainWindow::PB() const { return m_PB; }
QCheckBox* MainWindow::AntiAliasCB() const { return m_AntiAliasCB; }
QLabel* MainWindow::Label3() const { return m_Label3; }

int MainWindow::memberCount(const QString& arrayName) const
{
    const QHash<QString, int> counts{
        {m_LB.name(), m_LB.count()},
        {m_WaitST.name(), m_WaitST.count()},
        {m_SearchBT.name(), m_SearchBT.count()},
        {m_SearchObjectPU.name(), m_SearchObjectPU.count()},
        {m_SearchTF.name(), m_SearchTF.count()},
        {m_SearchObjectPUNum.name(), m_SearchObjectPUNum.count()},
        {m_Label1.name(), m_Label1.count()},
        {m_Label2.name(), m_Label2.count()},
        {m_ShowIndexBV.name(), m_ShowIndexBV.count()},
        {m_PDFView.name(), m_PDFView.count()},
        {m_FindTF.name(), m_FindTF.count()},
        {m_PrevPageBV.name(), m_PrevPageBV.count()},
        {m_NextPageBV.name(), m_NextPageBV.count()},
        {m_LaunchBV.name(), m_LaunchBV.count()},
        {m_PageNumTF.name(), m_PageNumTF.count()},
        {m_CameraBV.name(), m_CameraBV.count()},
        {m_CanvasCB.name(), m_CanvasCB.count()},
        {m_PageSizeSeg.name(), m_PageSizeSeg.count()},
        {m_ViewCanvas.name(), m_ViewCanvas.count()},
    };
    return counts.value(arrayName, -1);
}
