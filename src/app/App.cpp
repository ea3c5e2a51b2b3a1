#include "app/App.h"

#include "platform/AccessibleWindows.h"
#include "platform/DeferredIconStyle.h"
#include "platform/LongOperation.h"

#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"
#include "shell/NoticeFont.h"
#include "app/FirstPaint.h"
#include "app/PdfViewerLinks.h"
#include "data/SaveLeftoverSweep.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "modules/Fi_Module.h"
#include "modules/PlaceFile.h"
#include "modules/StringModule.h"
#include "modules/ThisAppliModule.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>
#include <utility>

#include <exception>

namespace {

// Makes `path` a folder unless one is already there; a missing Documents
// folder (common on a fresh Linux account) is made with it. When it cannot be made
// (a file stands in its place, no write permission) the user is told at once,
// and start-up goes on: whoever later uses the folder meets the failure too.
void makeFolderIfMissing(const QString& path)
{
    if (QFileInfo(path).isDir())
        return;
    if (!QFileInfo::exists(path) && QDir().mkpath(path))
        return;
    Dialogs::instance().message(QStringLiteral("The folder could not be created:\n") + path);
}

// A window that is not drawn by then (never shown) does not keep the
// clean-up from starting.
constexpr int kSweepAtTheLatestMs = 2000;

} // namespace

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setOrganizationName(QStringLiteral("Ostrel_SoftWare"));
    setApplicationName(QStringLiteral("Parvelonde"));
    setApplicationDisplayName(QStringLiteral("Parvelonde"));
    setApplicationVersion(QStringLiteral("%1.%2.%3").arg(MajorVersion).arg(MinorVersion).arg(BugVersion));
    setStyle(new DeferredIconStyle(style()->name()));
    AccessibleWindows::install();
    NoticeFont::registerFont();
    MainMenuBar::instance();
    AddMenuHandlers();
    // Commands such as Edit data close every main window before they open the
    // window that takes their place, so the program must not quit the moment
    // the last window closes. Once things have settled and no window is left
    // (and with it no menu bar to quit from), it quits.
    setQuitOnLastWindowClosed(false);
    setQuitLockEnabled(false);
    connect(this, &QGuiApplication::lastWindowClosed, this, &App::quitIfNoWindowLeft, Qt::QueuedConnection);
}

void App::quitIfNoWindowLeft()
{
    if (handlersRunning() > 0) {
        QTimer::singleShot(50, this, &App::quitIfNoWindowLeft);
        return;
    }
    if (!hasVisibleWindow())
        quitProgram();
}

bool App::hasVisibleWindow() const
{
    const QWidgetList windows = topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [](const QWidget* window) {
        const Qt::WindowType type = window->windowType();
        return window->isVisible() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
    });
}

App::~App()
{
    stopSaveLeftoverSweep();
}

void App::startSaveLeftoverSweep()
{
    // A clean-up still running from an earlier start ends first: the two
    // would only walk the same folders.
    if (m_sweep)
        m_sweep->stop();
    if (pPrefFolder.isEmpty() || m_quitting)
        return;
    m_sweep = std::make_unique<SaveLeftoverSweep::InBackground>(
        SaveLeftoverSweep::Places{pPrefFolder, pDataFolder, pActiveDataFolder, UserFolders::desktop()}, m_sweepWatch);
}

void App::stopSaveLeftoverSweep()
{
    delete m_sweepStarter.data();
    m_sweep.reset();
}

App* App::instance()
{
    return qobject_cast<App*>(QCoreApplication::instance());
}

void App::AddMenuHandlers()
{
    addMenuHandler(QStringLiteral("WindowsMainWindow"), [this](int index) {
        return _WindowsMainWindow_Action(index);
    });
    registerCommandHandlers();
}

void App::Event_Open()
{
    try {
        StringModule::mStrMod_OpenThisModule();
        Fi_Module::mFiMod_OpenThisModule();
        if (Fi_Module::pFiMod_UserPrefContainer.isEmpty())
            throw NilObjectError(QStringLiteral("The preference container could not be found."));
        pPrefFolder = Fi_Module::pFiMod_UserPrefContainer + QStringLiteral("/Parvelonde");
        makeFolderIfMissing(pPrefFolder);
        mCheckPDFFolder();
        pDataFolder = UserFolders::documents() + QStringLiteral("/ParvelondeData");
        makeFolderIfMissing(pDataFolder);
        pActiveDataFolder = pDataFolder + QStringLiteral("/ActiveData");
        makeFolderIfMissing(pActiveDataFolder);
        linkPdfViewer(*this);
        mNewMainWindow();
        // Saves that a kill cut short left their temporary files beside the
        // saved ones. A walk through every package of a large library takes
        // seconds when the disk has not been read yet, so the window does not
        // wait for it: it runs in a thread once the window has been drawn.
        stopSaveLeftoverSweep();
        m_sweepStarter =
            FirstPaint::afterMainWindowPainted(*this, [this] { startSaveLeftoverSweep(); }, kSweepAtTheLatestMs);
    } catch (const PlatformError& error) {
        Dialogs::instance().message(QStringLiteral("App: Sorry this function is not supported.") + error.name()
                                    + QLatin1Char(':') + error.reason());
    } catch (const std::exception& error) {
        Event_UnhandledException(QString::fromStdString(error.what()));
    }
}

bool App::Event_UnhandledException(const QString& reason)
{
    Dialogs::instance().message(QStringLiteral("Erreur:") + reason);
    return true;
}

void App::mCheckPDFFolder()
{
    const QString path = pPrefFolder + QStringLiteral("/PDFfolder");
    if (pPrefFolder.isEmpty() || !QFileInfo::exists(path))
        return;
    const std::optional<QStringList> lines = PlaceFile::read(path);
    if (!lines)
        throw IOError(QStringLiteral("The file PDFfolder could not be opened."));
    ThisAppliModule::pPDFfolder = lines->value(0);
}

void App::mNewMainWindow()
{
    auto* window = new MainWindow();
    pMainWindowArray.append(window);
    const int index = int(pMainWindowArray.size()) - 1;
    window->pMyIDNum = index;
    if (index == 0) {
        pMainWindowMenuitem.append(WindowsMainWindow(0));
    } else {
        const QString n = QString::number(index + 1);
        MenuItem* item = MainMenuBar::instance()->appendFamilyMember(
            QStringLiteral("WindowsMainWindow"), QStringLiteral("Main Window ") + n, QStringLiteral("Cmd") + n);
        pMainWindowMenuitem.append(item);
    }
    window->Event_Open();
}

void App::mCloseMainWindow()
{
    if (pMainWindowMenuitem.isEmpty() || pCurrentMainWindowID < 0
        || pCurrentMainWindowID >= pMainWindowArray.size())
        throw OutOfRangeError(QStringLiteral("There is no current main window (index %1).")
                                  .arg(pCurrentMainWindowID));
    MenuItem* lastItem = pMainWindowMenuitem.last();
    MainWindow* window = pMainWindowArray.at(pCurrentMainWindowID);
    if (pMainWindowArray.size() > 1) {
        pMainWindowMenuitem.removeLast();
        MainMenuBar::instance()->removeItem(lastItem);
    }
    pMainWindowArray.removeAt(pCurrentMainWindowID);
    window->closeByApp();
    for (int i = 0; i < pMainWindowArray.size(); ++i) {
        pMainWindowArray[i]->pMyIDNum = i;
        EventLoop::yield();
    }
    pCurrentMainWindowID = int(pMainWindowArray.size()) - 1;
    if (pCurrentMainWindowID >= 0)
        pMainWindowArray.at(pCurrentMainWindowID)->showAndActivate();
}

bool App::_WindowsMainWindow_Action(int index)
{
    if (index < 0 || index >= pMainWindowArray.size() || !pMainWindowArray.at(index)) {
        Dialogs::instance().message(QStringLiteral("The window does note exist for the number ")
                                    + QString::number(index + 1));
        return true;
    }
    pMainWindowArray.at(index)->showAndActivate();
    return true;
}

MainWindow* App::currentMainWindow() const
{
    if (pCurrentMainWindowID < 0 || pCurrentMainWindowID >= pMainWindowArray.size())
        return nullptr;
    return pMainWindowArray.at(pCurrentMainWindowID);
}

QWidget* App::currentMainWindowWidget() const
{
    return currentMainWindow();
}

int App::mainWindowCount() const
{
    return int(pMainWindowArray.size());
}

void App::quitProgram()
{
    // A Quit asked while a command runs waits for it: the windows it works in
    // must not close under it.
    if (LongOperation::running()) {
        LongOperation::whenIdle(this, [this] { quitProgram(); });
        return;
    }
    m_quitting = true;
    // The editor goes first: when the user chooses to keep rows it could not
    // save, the quit stops before any other window has closed.
    EditWindow* editor = EditWindow::existing();
    if (!editor || editor->close())
        closeAllWindows();
    // A window that stays stops the quit: asking Qt to quit would only ask it
    // to close again.
    if (hasVisibleWindow()) {
        m_quitting = false;
        return;
    }
    // The clean-up ends at the folder in hand: a folder is swept whole or
    // not at all, and the rest waits for the next start.
    stopSaveLeftoverSweep();
    quit();
}

bool App::notify(QObject* receiver, QEvent* event)
{
    // The menus' key equivalents come before the focused control's own keys;
    // an override left unaccepted lets the shortcut through.
    if (event->type() == QEvent::ShortcutOverride
        && MenuRouter::menuTakesKey(receiver, *static_cast<QKeyEvent*>(event))) {
        event->ignore();
        return false;
    }
    bool result = false;
    reportingErrors([&] {
        result = QApplication::notify(receiver, event);
        return true;
    });
    return result;
}

MenuItem* WindowsMainWindow(int index)
{
    return MainMenuBar::instance()->find(QStringLiteral("WindowsMainWindow"), index);
}
