#pragma once
// The application object: the program's global state (its folders, the open
// main windows and the current one, the edit mode) and the report of every
// error that no window handles. Reached through App::instance(). It makes the
// windows and runs the application's own commands; the windows see it through
// AppContext only.
#include "shell/AppContext.h"
#include "data/SaveLeftoverSweep.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>


class MainWindow;
class MenuItem;

class App : public QApplication, public AppContext {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object; nullptr before it is made. Never creates one.
    static App* instance();

    // The folders, the flags and the current window's index are AppContext's.
    QList<MainWindow*> pMainWindowArray;
    QList<MenuItem*> pMainWindowMenuitem;

    void Event_Open();
    bool Event_UnhandledException(const QString& reason) override;
    void Event_EnableMenuItems() override;

    void mNewMainWindow() override;
    void mCloseMainWindow() override;
    void mCheckPDFFolder();
    bool _WindowsMainWindow_Action(int index);

    // The application's own menu commands (AppCommands.cpp). Each returns true:
    // the command has been dealt with.
    bool _FileNew_Action();
    bool _FileClose_Action();
    bool _FileOpendatafolder_Action();
    bool _FileOpen_Action();
    bool _FileEditdata_Action();
    bool _FileDatamanagement_Action();
    bool _SpecialManageByName_Action(int index);
    bool _SpecialPrefFol_Action(int index);
    bool _SpecialResetPDFfol_Action(int index);
    bool _about_Action(int index);
    bool _FitToScreen_Action();
    bool _MoveTo2dWin_Action();

    // The current main window, or nullptr when none is current.
    MainWindow* currentMainWindow() const;
    QWidget* currentMainWindowWidget() const override;
    int mainWindowCount() const override;
    bool isQuitting() const override { return m_quitting; }
    // True while any window of the program is shown (menus and tool tips aside).
    bool hasVisibleWindow() const;
    // Quits once no command is under way and no window is shown: on Linux a
    // program without a window has no menu bar left to be reached from.
    void quitIfNoWindowLeft();
    void quitProgram() override;

    void showCaptureOf(QWidget* view, bool doubleSize) override;
    void lookUpInDictionary(const QString& text) override;

    using AppContext::guarded;

    bool notify(QObject* receiver, QEvent* event) override;

    // The clean-up of what cut-short saves left (SaveLeftoverSweep), which
    // start-up runs in a thread once the first main window has been drawn.
    // Null until it starts, and again once it is stopped.
    const SaveLeftoverSweep::InBackground* saveLeftoverSweep() const { return m_sweep.get(); }
    // Ends the clean-up at the folder in hand and waits for it (Quit does).
    void stopSaveLeftoverSweep();
    // A watch for the next clean-up's folders (see SaveLeftoverSweep::Watch).
    void watchSaveLeftoverSweep(SaveLeftoverSweep::Watch watch) { m_sweepWatch = std::move(watch); }

private:
    void startSaveLeftoverSweep();
    void AddMenuHandlers();
    void registerCommandHandlers();
    bool m_quitting = false;
    std::unique_ptr<SaveLeftoverSweep::InBackground> m_sweep;
    // What starts the clean-up once the first window is drawn, while it waits.
    QPointer<QObject> m_sweepStarter;
    SaveLeftoverSweep::Watch m_sweepWatch;
};

// The Windows-menu member with that index, nullptr when none matches.
MenuItem* WindowsMainWindow(int index);
