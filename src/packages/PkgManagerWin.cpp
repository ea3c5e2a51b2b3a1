#include "packages/PkgManagerWin.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowPlacement.h"

#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>

QPointer<PkgManagerWin> PkgManagerWin::s_instance;

PkgManagerWin* PkgManagerWin::instance()
{
    if (!s_instance)
        s_instance = new PkgManagerWin();
    return s_instance;
}

PkgManagerWin* PkgManagerWin::existing()
{
    return s_instance;
}

PkgManagerWin::PkgManagerWin()
{
    // It names no menu bar of its own, so it shows the shared one.
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("PkgManagerWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Pkg Data Manager Windpw"));
    resize(942, 878);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    PushButton2 = new QPushButton(QStringLiteral("Close"), central);
    PushButton2->setObjectName(QStringLiteral("PushButton2"));
    PushButton2->move(10, 10);
    const auto closeButton = [this] {
        App::guarded([this] {
            PushButton2_Action();
            return true;
        });
    };
    connect(PushButton2, &QPushButton::clicked, this, closeButton);
    // The Close button is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, closeButton);
    AddMenuHandlers();
}

void PkgManagerWin::AddMenuHandlers()
{
    WindowPlacement::addPlacementHandlers(*this, this);
}

void PkgManagerWin::PushButton2_Action()
{
    App::instance()->mNewMainWindow();
    close();
}
