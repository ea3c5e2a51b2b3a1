#pragma once
// What every window may know of the application object: its folders, the edit
// mode, the flag of the capture window, the registry of main windows (the one
// in front and the commands that open and close one), the hand-offs between
// windows, and the guard that reports an error leaving a handler. The
// application object implements it; windows see only this header, so that no
// window needs the application's or another window's header.
#include "shell/MenuHandlerTarget.h"

#include <QString>

#include <functional>
#include <type_traits>

class QObject;
class QWidget;

class AppContext : public MenuHandlerTarget {
public:
    // The application object; nullptr before it is made or after it is gone.
    static AppContext* instance();

    // Folders, found again at every start (absolute paths).
    QString pDataFolder;        // ~/Documents/ParvelondeData
    QString pActiveDataFolder;  // ~/Documents/ParvelondeData/ActiveData
    QString pPrefFolder;        // ~/.config/Ostrel_SoftWare/Parvelonde
    bool pEditMode = false;
    bool pScreenshotwindowShown = false;
    int pCurrentMainWindowID = 0;

    // Version data.
    static constexpr int MajorVersion = 2;
    static constexpr int MinorVersion = 5;
    static constexpr int BugVersion = 0;
    static constexpr int NonReleaseVersion = 25;
    static constexpr int StageCode = 0;

    // --- The main windows -------------------------------------------------------
    // The current main window, or nullptr when none is current.
    virtual QWidget* currentMainWindowWidget() const = 0;
    // How many main windows are open.
    virtual int mainWindowCount() const = 0;
    virtual void mNewMainWindow() = 0;
    // Closes the current main window (pCurrentMainWindowID).
    virtual void mCloseMainWindow() = 0;
    // True while the program is quitting: windows close without asking.
    virtual bool isQuitting() const = 0;
    virtual void quitProgram() = 0;

    // --- Hand-offs between windows ----------------------------------------------
    // Shows a capture of `view` in the capture window (at double size and then
    // halved when `doubleSize`).
    virtual void showCaptureOf(QWidget* view, bool doubleSize) = 0;
    // Looks `text` up in the dictionary window, which comes forward.
    virtual void lookUpInDictionary(const QString& text) = 0;

    // --- Errors -----------------------------------------------------------------
    // Tells the user of an error that no handler dealt with ("Erreur:" and the reason).
    virtual bool Event_UnhandledException(const QString& reason) = 0;
    // Runs `handler` and reports any error that leaves it; the program goes on.
    // Returns the handler's result, false after an error. The handler runs as
    // a LongOperation: input waits for it wherever it gives the event loop a turn.
    // Asked for from such a turn (LongOperation::startedInsideAnother()), the
    // handler is refused: it does not run, and false is returned.
    static bool guarded(const std::function<bool()>& handler);
    // The same for a handler with no result: true when it ran to its end.
    template <class Handler>
        requires std::is_void_v<std::invoke_result_t<Handler&>>
    static bool guarded(Handler&& handler)
    {
        return guarded(std::function<bool()>([&handler] {
            handler();
            return true;
        }));
    }
    // How many guarded handlers are running: a command that gives the event
    // loop a turn while it swaps windows is still under way.
    static int handlersRunning();
    // Deletes a closed window once no command is running. A command chosen
    // from a window's own menu runs inside that menu's click: the window, its
    // bar and its menus must outlast the click, and a command that yields to
    // the event loop must not see a deferred deletion carried out beneath it.
    static void deleteWhenIdle(QObject* window);

protected:
    AppContext();
    ~AppContext() override;
    // Runs `handler`, reporting an error that leaves it, without counting it.
    static bool reportingErrors(const std::function<bool()>& handler);
};
