// Construction of a main window, its control accessors and the helpers that
// place its controls.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "shell/AppContext.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/PaintCanvas.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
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

namespace {

// The control `field` of tab `i`; a missing tab, or a half of it not yet made,
// raises OutOfRangeError, so that a command on it stops with a report instead
// of a crash.
template <class Control>
Control* member(const QList<DataTab*>& tabs, int i, QPointer<Control> DataTab::Controls::*field, const char* name)
{
    Control* control = i >= 0 && i < tabs.size() ? (tabs.at(i)->controls().*field).data() : nullptr;
    if (!control)
        throw OutOfRangeError(QStringLiteral("%1(%2) does not exist.").arg(QLatin1String(name)).arg(i));
    return control;
}

} // namespace

DataTab& MainWindow::dataTab(int i) const
{
    if (i < 0 || i >= m_tabs.size())
        throw OutOfRangeError(QStringLiteral("Tab %1 does not exist.").arg(i));
    return *m_tabs.at(i);
}

DataTab& MainWindow::currentTab() const
{
    // The two panels always show the same index.
    return dataTab(m_PDFTb->value());
}

bool MainWindow::LB_SortColumn(int index, int column)
{
    return dataTab(index).sortColumnClicked(column);
}

void MainWindow::mSetImageSize(int tab)
{
    dataTab(tab).applyFit();
}

PagePanel* MainWindow::TB() const { return m_TB; }
BevelButton* MainWindow::URLBV() const { return m_URLBV; }
QTreeWidget* MainWindow::LB(int i) const { return member(m_tabs, i, &DataTab::Controls::LB, "LB"); }
QLabel* MainWindow::WaitST(int i) const { return member(m_tabs, i, &DataTab::Controls::WaitST, "WaitST"); }
QPushButton* MainWindow::SearchBT(int i) const { return member(m_tabs, i, &DataTab::Controls::SearchBT, "SearchBT"); }
QComboBox* MainWindow::SearchObjectPU(int i) const { return member(m_tabs, i, &DataTab::Controls::SearchObjectPU, "SearchObjectPU"); }
QLineEdit* MainWindow::SearchTF(int i) const { return member(m_tabs, i, &DataTab::Controls::SearchTF, "SearchTF"); }
QComboBox* MainWindow::SearchObjectPUNum(int i) const { return member(m_tabs, i, &DataTab::Controls::SearchObjectPUNum, "SearchObjectPUNum"); }
QLabel* MainWindow::Label1(int i) const { return member(m_tabs, i, &DataTab::Controls::Label1, "Label1"); }
QLabel* MainWindow::Label2(int i) const { return member(m_tabs, i, &DataTab::Controls::Label2, "Label2"); }
BevelButton* MainWindow::ShowIndexBV(int i) const { return member(m_tabs, i, &DataTab::Controls::ShowIndexBV, "ShowIndexBV"); }
QFrame* MainWindow::Placard1() const { return m_Placard1; }
BevelButton* MainWindow::OpenBT() const { return m_OpenBT; }
BevelButton* MainWindow::ExportBV() const { return m_ExportBV; }
QTreeWidget* MainWindow::FileLB() const { return m_FileLB; }
QLabel* MainWindow::StatusST() const { return m_StatusST; }
QTimer* MainWindow::Timer1() const { return m_Timer1; }
TabPanel* MainWindow::PDFTb() const { return m_PDFTb; }
QCheckBox* MainWindow::FiveKCB() const { return m_FiveKCB; }
PageView* MainWindow::PDFView(int i) const { return member(m_tabs, i, &DataTab::Controls::PDFView, "PDFView"); }
QLineEdit* MainWindow::FindTF(int i) const { return member(m_tabs, i, &DataTab::Controls::FindTF, "FindTF"); }
BevelButton* MainWindow::PrevPageBV(int i) const { return member(m_tabs, i, &DataTab::Controls::PrevPageBV, "PrevPageBV"); }
BevelButton* MainWindow::NextPageBV(int i) const { return member(m_tabs, i, &DataTab::Controls::NextPageBV, "NextPageBV"); }
BevelButton* MainWindow::LaunchBV(int i) const { return member(m_tabs, i, &DataTab::Controls::LaunchBV, "LaunchBV"); }
QLineEdit* MainWindow::PageNumTF(int i) const { return member(m_tabs, i, &DataTab::Controls::PageNumTF, "PageNumTF"); }
BevelButton* MainWindow::CameraBV(int i) const { return member(m_tabs, i, &DataTab::Controls::CameraBV, "CameraBV"); }
QCheckBox* MainWindow::CanvasCB(int i) const { return member(m_tabs, i, &DataTab::Controls::CanvasCB, "CanvasCB"); }
BevelButton* MainWindow::PageSizeSeg(int i) const { return member(m_tabs, i, &DataTab::Controls::PageSizeSeg, "PageSizeSeg"); }
NewSmartCanvas* MainWindow::ViewCanvas(int i) const { return member(m_tabs, i, &DataTab::Controls::ViewCanvas, "ViewCanvas"); }
PaintCanvas* MainWindow::Canvas1() const { return m_Canvas1; }
QLabel* MainWindow::VersionST() const { return m_VersionST; }
QTimer* MainWindow::Timer2() const { return m_Timer2; }
QProgressBar* MainWindow::PB() const { return m_PB; }
QCheckBox* MainWindow::AntiAliasCB() const { return m_AntiAliasCB; }
QLabel* MainWindow::Label3() const { return m_Label3; }

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched == m_FileLB)
        guarded([this] { FileLB_MouseEnter(); });
    return QMainWindow::eventFilter(watched, event);
}
