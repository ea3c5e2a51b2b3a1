// What a main window does when it opens, each time it is activated and when
// it closes. Its place and size live in MainWinPref.txt, shared by every main
// window, so a new window opens where the last closed one stood.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/PageListWidget.h"
#include "modules/PlaceFile.h"
#include "shell/AppContext.h"
#include "shell/WindowPlacement.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/LongOperation.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTreeWidget>

void MainWindow::Event_Open()
{
    const DataTab::Controls& filePage = dataTab(0).controls();
    // The file page shows no page list and no search popup. The hidden list's
    // header is hidden too: a list lays its header out even while hidden, and
    // measuring its titles loads a bold font that the start never shows.
    filePage.LB->hide();
    filePage.LB->setHeaderHidden(true);
    EventLoop::yield();
    filePage.SearchObjectPU->hide();
    // What else lies under the placard is hidden too: a covered control is
    // neither in the Tab chain nor read by a screen reader.
    filePage.SearchObjectPUNum->hide();
    filePage.Label1->hide();
    filePage.Label2->hide();
    URLBV()->hide();
    EventLoop::yield();
    mReadPref();
    QRect url = URLBV()->geometry();
    url.moveTopLeft(URLBV()->parentWidget()->mapFrom(content(), QPoint(105, 80)));
    EdgeLocks::setGeometry(URLBV(), url);
    // Screen readers name a field from its label or hint; Qt does not take a
    // placeholder for a name by itself.
    filePage.SearchTF->setAccessibleName(filePage.SearchTF->placeholderText());
    FileLB()->setAccessibleName(QStringLiteral("Library"));
    filePage.LB->setAccessibleName(QStringLiteral("Pages"));
    dataTab(0).connectReturnToFind();
    orderTabChain();
    showAndActivate();
}

void MainWindow::Event_Activate()
{
    AppContext* app = AppContext::instance();
    // A closed window waiting for its deletion is no longer in the registry.
    if (!app || m_closed)
        return;
    app->pCurrentMainWindowID = pMyIDNum;
    if (!m_fileListBuilt)
        return;
    if (QFileInfo(libraryFolder()).lastModified() == pActivateDataFolderModicationDate)
        return;
    // Activated during a run (this window's or another's), the window looks
    // at its library once that run has ended, never inside it.
    if (LongOperation::startedInsideAnother()) {
        LongOperation::whenIdle(this, [this] { AppContext::guarded([this] { mMakeFiList(); }); });
        return;
    }
    mMakeFiList();
}

void MainWindow::Event_Close()
{
    mWritePref();
}

int MainWindow::menuBarHeight() const
{
    // The stored size is that of the window's content, below its menu bar.
    return menuBar() ? menuBar()->sizeHint().height() : 0;
}

void MainWindow::mReadPref()
{
    AppContext* app = AppContext::instance();
    pPrefFi = app && !app->pPrefFolder.isEmpty() ? app->pPrefFolder + QStringLiteral("/MainWinPref.txt") : QString();
    if (pPrefFi.isEmpty() || !QFileInfo::exists(pPrefFi))
        return;
    // Left, top, width, height; a missing or unreadable line reads as 0. The
    // values are applied as they stand.
    const std::optional<QList<int>> place = PlaceFile::readNumbers(pPrefFi, {0, 0, 0, 0});
    if (!place)
        throw IOError(QStringLiteral("The file %1 could not be read.").arg(pPrefFi));
    move(place->at(0), place->at(1));
    resize(place->at(2), place->at(3) + menuBarHeight());
    // A place stored while another screen was connected may lie off every
    // screen now: bring the window back where the user can reach it.
    WindowPlacement::keepOnScreen(this);
}

void MainWindow::mWritePref()
{
    if (pPrefFi.isEmpty())
        return;
    PlaceFile::writeNumbers(pPrefFi, {x(), y(), width(), height() - menuBarHeight()});
}

void MainWindow::showAndActivate()
{
    show();
    raise();
    activateWindow();
}

void MainWindow::closeByApp()
{
    m_closingByApp = true;
    close();
}

bool MainWindow::event(QEvent* event)
{
    // The window in front is noted at once, also from a turn of a run: the
    // activation is no request of the user's, and its look at the library
    // waits for the run (see Event_Activate).
    if (event->type() == QEvent::WindowActivate) {
        if (LongOperation::startedInsideAnother())
            Event_Activate();
        else
            AppContext::guarded([this] { Event_Activate(); });
    }
    return QMainWindow::event(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    AppContext* app = AppContext::instance();
    if (!m_closed && !m_closingByApp && app && !app->isQuitting()) {
        // A window manager that offers a close button anyway: treat it as
        // Close Main Window for this window, so the registry never holds a
        // closed window. Qt is closing this window already and ignores the
        // registry's own close of it, so the window closes here once the
        // registry has let it go.
        app->pCurrentMainWindowID = pMyIDNum;
        AppContext::guarded([app] {
            app->mCloseMainWindow();
            return true;
        });
        if (!m_closingByApp) {
            event->ignore();
            return;
        }
    }
    event->accept();
    if (m_closed)
        return;
    m_closed = true;
    AppContext::guarded([this] { Event_Close(); });
    // Deleted once no command runs.
    setAttribute(Qt::WA_DeleteOnClose, false);
    AppContext::deleteWhenIdle(this);
}
