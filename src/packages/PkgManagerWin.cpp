#include "packages/PkgManagerWin.h"

#include "shell/AppContext.h"
#include "shell/WindowPlacement.h"

#include <QCloseEvent>
#include <QPushButton>

SingleInstance<PkgManagerWin> PkgManagerWin::s_one;

PkgManagerWin* PkgManagerWin::instance()
{
    // The walk gives the event loop turns: the window is known by then, so
    // a second request meanwhile finds it instead of making another.
    return s_one.get([] { return new PkgManagerWin(); }, [](PkgManagerWin* window) { window->LB_Open(); });
}

PkgManagerWin* PkgManagerWin::existing()
{
    return s_one.existing();
}

PkgManagerWin::PkgManagerWin()
{
    CreateControls();
    AddMenuHandlers();
}

void PkgManagerWin::LB_Open()
{
    MakeList();
}

void PkgManagerWin::AddMenuHandlers()
{
    WindowPlacement::addPlacementHandlers(*this, this);
}

void PkgManagerWin::OKBT_Action(int index)
{
    static void (PkgManagerWin::*const operations[])() = {
        &PkgManagerWin::OK_0, &PkgManagerWin::OK_1, &PkgManagerWin::OK_2, &PkgManagerWin::OK_3, &PkgManagerWin::OK_4,
    };
    if (index >= 0 && index < int(std::size(operations)))
        (this->*operations[index])();
}

void PkgManagerWin::closeEvent(QCloseEvent* event)
{
    // An operation yields once per row; a close asked meanwhile comes once it
    // has ended (see LongOperation). The close box does what the Close button does: the manager took the
    // place of a main window, and closing it must never end the program.
    if (AppContext* app = AppContext::instance(); app && !app->isQuitting())
        app->mNewMainWindow();
    QMainWindow::closeEvent(event);
}

void PkgManagerWin::PushButton2_Action()
{
    close();   // opens a new main window first
}
