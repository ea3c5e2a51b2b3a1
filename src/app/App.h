#pragma once
// The application object: the program's global state (its folders, the open
// main windows and the current one, the edit mode) and the report of every
// error that no window handles. Reached through App::instance().
#include "app/MenuHandlerTarget.h"

#include <QApplication>
#include <QList>
#include <QString>

#include <functional>

class MainWindow;
class MenuItem;

class App : public QApplication, public MenuHandlerTarget {
    Q_OBJECT
public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object; nullptr before it is made. Never creates one.
    static App* instance();

    // Folders, found again at every start (absolute paths).
    QString pDataFolder;        // ~/Documents/ParvelondeData
    QString pActiveDataFolder;  // ~/Documents/ParvelondeData/ActiveData
    bool pEditMode = false;
    QList<MainWindow*> pMainWindowArray;
    int pCurrentMainWindowID = 0;
    QList<MenuItem*> pMainWindowMenuitem;
    bool pScreenshotwindowShown = false;
    QString pPrefFolder;        // ~/.config/Ostrel_SoftWare/Parvelonde

    // Version data.
    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 5;
    static constexpr int BugVersion = 0;
    static constexpr int NonReleaseVersion = 25;
    static constexpr int StageCode = 0;

    void Event_Open();
    bool Event_UnhandledException(const QString& reason);
    void Event_EnableMenuItems() override;

    void mNewMainWindow();
    void mCloseMainWindow();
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
    // True while the program is quitting: windows close without asking.
    bool isQuitting() const { return m_quitting; }
    // True while any window of the program is shown (menus and tool tips aside).
    bool hasVisibleWindow() const;
    // Quits once no command is under way and no window is shown: on Linux a
    // program without a window has no menu bar left to be reached from.
    void quitIfNoWindowLeft();
    void quitProgram();

    // Runs `handler` and reports any error that leaves it ("Erreur:" and the
    // reason); the program goes on. Returns the handler's result, false after an error.
    static bool guarded(const std::function<bool()>& handler);

    // Deletes a closed window once no command is running. A command chosen
    // from a window's own menu runs inside that menu's click: the window, its
    // bar and its menus must outlast the click, and a command that yields to
    // the event loop must not see a deferred deletion carried out beneath it.
    static void deleteWhenIdle(QObject* window);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    static bool reportingErrors(const std::function<bool()>& handler);
    void AddMenuHandlers();
    void registerCommandHandlers();
    bool m_quitting = false;
};

// The Windows-menu member with that index, nullptr when none matches.
MenuItem* WindowsMainWindow(int index);
