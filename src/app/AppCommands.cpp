// The application's own menu commands: those that belong to no one window.
#include "app/App.h"

#include "app/AboutWindow.h"
#include "shell/MainMenuBar.h"
#include "shell/WindowPlacement.h"
#include "canvas/DictionaryAppWindow.h"
#include "canvas/ScreenShotWindow.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "modules/PlaceFile.h"
#include "modules/ThisAppliModule.h"
#include "packages/PkgManagerWin.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/PagePanel.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>

namespace {

// Hands a folder to the desktop, which shows it in the file manager.
void openFolder(const QString& folder)
{
    if (folder.isEmpty())
        throw NilObjectError(QStringLiteral("The folder is not known."));
    Dialogs::instance().openUrl(QUrl::fromLocalFile(folder));
}

// True when the chosen PDF folder names a folder that exists.
bool pdfFolderIsSet()
{
    return !ThisAppliModule::pPDFfolder.isEmpty() && QFileInfo(ThisAppliModule::pPDFfolder).isDir();
}

// The preference file that remembers the PDF folder.
QString pdfFolderFile(const QString& prefFolder)
{
    if (prefFolder.isEmpty())
        throw NilObjectError(QStringLiteral("The preference folder is not known."));
    return prefFolder + QStringLiteral("/PDFfolder");
}

void writePdfFolderFile(const QString& path, const QString& folder)
{
    PlaceFile::writeLines(path, {folder});
}

// Places every main window, in order, on screen `screenIndex`. The event loop
// runs between windows, so a window that closes meanwhile is passed over.
void placeMainWindows(const QList<MainWindow*>& windows, int screenIndex)
{
    const QList<QPointer<MainWindow>> guarded(windows.cbegin(), windows.cend());
    for (const QPointer<MainWindow>& window : guarded) {
        if (window)
            WindowPlacement::placeOnScreen(window, screenIndex);
        EventLoop::yield();
    }
}

} // namespace

void App::registerCommandHandlers()
{
    addMenuHandler(QStringLiteral("FileNew"), [this](int) { return _FileNew_Action(); });
    addMenuHandler(QStringLiteral("FileClose"), [this](int) { return _FileClose_Action(); });
    addMenuHandler(QStringLiteral("FileOpendatafolder"), [this](int) { return _FileOpendatafolder_Action(); });
    addMenuHandler(QStringLiteral("FileOpen"), [this](int) { return _FileOpen_Action(); });
    addMenuHandler(QStringLiteral("FileEditdata"), [this](int) { return _FileEditdata_Action(); });
    addMenuHandler(QStringLiteral("FileDatamanagement"), [this](int) { return _FileDatamanagement_Action(); });
    addMenuHandler(QStringLiteral("SpecialManageByName"),
                   [this](int index) { return _SpecialManageByName_Action(index); });
    addMenuHandler(QStringLiteral("SpecialPrefFol"), [this](int index) { return _SpecialPrefFol_Action(index); });
    addMenuHandler(QStringLiteral("SpecialResetPDFfol"),
                   [this](int index) { return _SpecialResetPDFfol_Action(index); });
    addMenuHandler(QStringLiteral("about"), [this](int index) { return _about_Action(index); });
    addMenuHandler(QStringLiteral("FitToScreen"), [this](int) { return _FitToScreen_Action(); });
    addMenuHandler(QStringLiteral("MoveTo2dWin"), [this](int) { return _MoveTo2dWin_Action(); });
}

void App::Event_EnableMenuItems()
{
    if (MenuItem* item = MainMenuBar::instance()->find(QStringLiteral("FileDatamanagement")))
        item->setEnabled(true);
}

bool App::_FileNew_Action()
{
    if (!pEditMode)
        mNewMainWindow();
    return true;
}

bool App::_FileClose_Action()
{
    if (pScreenshotwindowShown) {
        ScreenShotWindow::instance()->close();
        // The window clears the flag as it closes; make sure it never outlives it.
        pScreenshotwindowShown = false;
        return true;
    }
    // With no main window open there is nothing to close.
    if (currentMainWindow())
        mCloseMainWindow();
    return true;
}

bool App::_FileOpendatafolder_Action()
{
    openFolder(pActiveDataFolder);
    return true;
}

bool App::_FileOpen_Action()
{
    if (pEditMode)
        return true;
    MainWindow* window = currentMainWindow();
    if (!window) {
        mNewMainWindow();
        return true;
    }
    // The file page, the library's list; the data tabs stay open, the tab
    // panel follows, and the window is not brought forward.
    window->TB()->setValue(0);
    return true;
}

bool App::_FileEditdata_Action()
{
    // Each pass names the window to close itself, so an activation that runs
    // while the event loop has its turn cannot make it close another one.
    while (!pMainWindowArray.isEmpty()) {
        pCurrentMainWindowID = 0;
        mCloseMainWindow();
        EventLoop::yield();
    }
    pCurrentMainWindowID = -1;
    EditWindow* editor = EditWindow::instance();
    editor->show();
    editor->raise();
    editor->activateWindow();
    pEditMode = true;
    return true;
}

bool App::_FileDatamanagement_Action()
{
    mCloseMainWindow();
    PkgManagerWin* manager = PkgManagerWin::instance();
    manager->show();
    manager->raise();
    manager->activateWindow();
    return true;
}

bool App::_SpecialManageByName_Action(int)
{
    if (pdfFolderIsSet())
        return true;
    const QString file = pdfFolderFile(pPrefFolder);
    Dialogs::instance().message(QStringLiteral(
        "Please select a folder which contains all the pdf files (which is at the highest position of hierarchy "
        "of the pdf files.)"));
    ThisAppliModule::pPDFfolder = Dialogs::instance().chooseFolder(QString());
    if (ThisAppliModule::pPDFfolder.isEmpty())
        return true;
    writePdfFolderFile(file, ThisAppliModule::pPDFfolder);
    Dialogs::instance().message(QStringLiteral("PDF folder is now available"));
    return true;
}

bool App::_SpecialPrefFol_Action(int)
{
    openFolder(pPrefFolder);
    return true;
}

bool App::_SpecialResetPDFfol_Action(int)
{
    if (!pdfFolderIsSet())
        return true;
    const QString file = pdfFolderFile(pPrefFolder);
    // A file that is already gone is no error: the folder is forgotten all the same.
    if (QFileInfo::exists(file) && !QFile::remove(file))
        throw IOError(QStringLiteral("The file PDFfolder could not be deleted."));
    ThisAppliModule::pPDFfolder.clear();
    return true;
}

bool App::_about_Action(int)
{
    AboutWindow* about = AboutWindow::instance();
    about->show();
    about->raise();
    about->activateWindow();
    return true;
}

bool App::_FitToScreen_Action()
{
    placeMainWindows(pMainWindowArray, 0);
    return true;
}

bool App::_MoveTo2dWin_Action()
{
    if (WindowPlacement::screenCount() > 1)
        placeMainWindows(pMainWindowArray, 1);
    return true;
}

void App::showCaptureOf(QWidget* view, bool doubleSize)
{
    ScreenShotWindow::instance()->mShowCaptureOf(view, doubleSize);
}

void App::lookUpInDictionary(const QString& text)
{
    DictionaryAppWindow* window = DictionaryAppWindow::instance();
    window->TF->setText(text);
    window->Search();
    window->TF->setFocus(Qt::OtherFocusReason);
    window->TF->setCursorPosition(int(window->TF->text().size()));
}
