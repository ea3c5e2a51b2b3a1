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
    // The member pointers are null until the form is built, so this comes before the open handlers
    // below.
    CreateControls();
    // The controls' own open handlers, before the window's Open event.
    AppContext::guarded([this] { FileLB_Open(); });
    AppContext::guarded([this] { FiveKCB_Open(); });
    AppContext::guarded([this] { VersionST_Open(); });
    AddMenuHandlers();
}

// The raw pointers in the members, m_tabs included, are not deleted here; Qt's parent-child
// ownership deletes only what is a child of the window.
MainWindow::~MainWindow() = default;


// The control needs a parent widget that lies within m_content, because mapTo() works only towards
// an ancestor.
void MainWindow::placeOnPage(QWidget* control, QWidget* page)
{
    // pos() is relative to the parent, so the parent does the mapping: a control at (10, 5) in a
    // frame at (100, 40) of the content gives (110, 45).
    const QRect windowRect(control->parentWidget()->mapTo(m_content, control->pos()), control->size());
    // Read before the move, since changing a widget's parent hides it. isHidden() is the control's
    // own flag; isVisible() would also be false when just its page is not showing.
    const bool hidden = control->isHidden();
    EdgeLocks::place(control, page, windowRect, EdgeLocks::edges(control), QString(), m_content);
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

DataTab& MainWindow::dataTab(int i) const
{
    // With three tabs, 0 to 2 pass while -1 and 3 throw; QList::at() itself does not report a bad
    // index by an exception.
    if (i < 0 || i >= m_tabs.size())
        throw OutOfRangeError(QStringLiteral("Tab %1 does not exist.").arg(i));
    return *m_tabs.at(i);
}

// Looked up afresh on each call, so the answer changes as the tabs turn. A panel value without an
// entry in m_tabs raises OutOfRangeError.
DataTab& MainWindow::currentTab() const
{
    // The two panels always show the same index.
    return dataTab(m_PDFTb->value());
}

PagePanel* MainWindow::TB() const { return m_TB; }
BevelButton* MainWindow::URLBV() const { return m_URLBV; }
QFrame* MainWindow::Placard1() const { return m_Placard1; }
BevelButton* MainWindow::OpenBT() const { return m_OpenBT; }
BevelButton* MainWindow::ExportBV() const { return m_ExportBV; }
QTreeWidget* MainWindow::FileLB() const { return m_FileLB; }
QLabel* MainWindow::StatusST() const { return m_StatusST; }
QTimer* MainWindow::Timer1() const { return m_Timer1; }
TabPanel* MainWindow::PDFTb() const { return m_PDFTb; }
QCheckBox* MainWindow::FiveKCB() const { return m_FiveKCB; }
PaintCanvas* MainWindow::Canvas1() const { return m_Canvas1; }
QLabel* MainWindow::VersionST() const { return m_VersionST; }
QTimer* MainWindow::Timer2() const { return m_Timer2; }
QProgressBar* MainWindow::PB() const { return m_PB; }
QCheckBox* MainWindow::AntiAliasCB() const { return m_AntiAliasCB; }
QLabel* MainWindow::Label3() const { return m_Label3; }

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched == m_FileLB)
        AppContext::guarded([this] { FileLB_MouseEnter(); });
    // The base filter returns false here, so the list still gets its Enter event after the handler
    // has run.
    return QMainWindow::eventFilter(watched, event);
}
