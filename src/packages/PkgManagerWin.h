#pragma once
// The package manager. It exists once and is reached through instance(). Its
// Close button (or Escape) opens a new main window before it closes; its close
// box closes it alone. This is its frame: the shared menu bar, the placement
// commands it serves and the Close button; the package list grows inside it.
#include "app/MenuHandlerTarget.h"

#include <QMainWindow>
#include <QPointer>

class QPushButton;

class PkgManagerWin : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    // The open package manager, made first when none is open.
    static PkgManagerWin* instance();
    // The open package manager, or nullptr; makes none.
    static PkgManagerWin* existing();

    void AddMenuHandlers();
    // The Close button: opens a new main window, then closes the package manager.
    void PushButton2_Action();

private:
    PkgManagerWin();

    QPushButton* PushButton2 = nullptr;
    static QPointer<PkgManagerWin> s_instance;
};
