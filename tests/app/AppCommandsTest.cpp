/*
 * Chooses menu commands by name in a started program and checks what they leave behind: the open
 * main windows, the current one, the Windows menu, the edit-mode flag, the dialogs shown and the
 * files written. Commands mostly go through choose() of the fixture, which routes the name and
 * then runs pending events and deletions, so that the next line can already count windows. Tests
 * that want no window in front call MenuRouter::choose directly, because choose() puts window 0 in
 * place of a null front. A command that fails returns false and shows a message starting with
 * "Erreur:"; one that merely has nothing to do still returns true.
 */
#include "app/AboutWindow.h"
#include "app/App.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"
#include "canvas/ScreenShotWindow.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "modules/ThisAppliModule.h"
#include "packages/PkgManagerWin.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "support/app/AppSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QWindow>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// A started program whose single windows (editor, package manager, About,
// capture) are gone again after the test.
class AppCommands : public ::testing::Test {
protected:
    // Runs before the session member is destroyed, so the windows close while the program they
    // belong to still stands. Closing the editor opens a main window in the middle of the loop;
    // that does no harm to the iteration, since topLevelWidgets() returns a list of its own.
    void TearDown() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (!qobject_cast<MainWindow*>(window))
                window->close();
        flush();
    }

    // Windows that delete themselves later are gone only after the second call: processEvents()
    // alone does not deliver DeferredDelete events posted outside a running event loop. Without
    // it, the QPointer checks below would still see closed windows.
    static void flush()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The result is the router's own, taken before the flush. The default front is window 0, which
    // need not be the current window, so tests that depend on the current one call Event_Activate
    // first.
    bool choose(const QString& name, QWidget* front = nullptr)
    {
        const bool handled = MenuRouter::choose(front ? front : session.window(0), name);
        flush();
        return handled;
    }

    // The texts in menu order. They are not a count of windows: after Edit Data no main window is
    // open, yet the menu still holds "Main Window 1".
    QStringList windowsMenu() const
    {
        QStringList texts;
        for (MenuItem* item : MainMenuBar::instance()->find(QStringLiteral("Windows"))->entries())
            texts << item->text();
        return texts;
    }

    QString pdfFolderFile() const { return session.home.prefFolder() + QStringLiteral("/PDFfolder"); }

    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty one
    // and lets a single comparison check both existence and contents.
    static QString readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
    }

    // Members are initialised in the order they are declared, so the session is set up before the
    // pointer to App is taken.
    AppSession session;
    App* app = App::instance();
};

// Reads the state that the last MenuRouter::updateEnabling left and does not refresh it. The name
// must exist in the menu bar, because the result of find() is used unchecked.
bool isEnabled(const QString& name)
{
    return MainMenuBar::instance()->find(name)->isEnabled();
}

} // namespace

TEST_F(AppCommands, TheApplicationsItemsAreEnabledWhicheverWindowIsInFront)
{
    const QStringList applicationItems = {
        "WindowsMainWindow", "FileNew", "FileClose", "FileOpendatafolder", "FileOpen", "FileEditdata",
        "FileDatamanagement", "About", "SpecialPrefFol", "SpecialManageByName", "SpecialResetPDFFol",
        "FitToScreen", "MoveTo2dWin"};
    // Both entries are cast because a braced list in a range-for needs one common type, which a
    // MainWindow pointer and a plain nullptr do not give.
    for (QWidget* front : {static_cast<QWidget*>(session.window(0)), static_cast<QWidget*>(nullptr)}) {
        MenuRouter::updateEnabling(front);
        for (const QString& name : applicationItems)
            EXPECT_TRUE(isEnabled(name)) << name.toStdString();
        // Only the editor saves and steps through rows.
        for (const char* name : {"FileSave", "ListBack", "ListNext"})
            EXPECT_FALSE(isEnabled(QString::fromLatin1(name))) << name;
    }
}

TEST_F(AppCommands, NewMainWindowOpensOneUnlessEditModeIsOn)
{
    EXPECT_TRUE(choose(QStringLiteral("FileNew")));
    EXPECT_EQ(session.windowCount(), 2);
    EXPECT_EQ(windowsMenu(), (QStringList{"Main Window 1", "Main Window 2"}));
    // The flag is set by hand, with no editor open, so it alone must hold the new window back. The
    // refused command still counts as handled, hence true with the count staying at 2.
    app->pEditMode = true;
    EXPECT_TRUE(choose(QStringLiteral("FileNew")));
    EXPECT_EQ(session.windowCount(), 2);
}

TEST_F(AppCommands, CloseMainWindowClosesTheCurrentOne)
{
    app->mNewMainWindow();
    MainWindow* first = session.window(0);
    // Makes window 0 current, so that the command has to close the older of the two windows and
    // the other one moves down to index 0.
    first->Event_Activate();
    EXPECT_TRUE(choose(QStringLiteral("FileClose"), first));
    ASSERT_EQ(session.windowCount(), 1);
    // Only the address of the closed window is compared; it must not be dereferenced here, as the
    // flush in choose() has run the pending deletions.
    EXPECT_NE(session.window(0), first);
    EXPECT_EQ(app->pCurrentMainWindowID, 0);
}

// An ID of -1 means that no main window is current. App::mCloseMainWindow called directly in this
// state is an error, whereas the menu command has to return true and show no message.
TEST_F(AppCommands, CloseMainWindowWithNoMainWindowDoesNothing)
{
    choose(QStringLiteral("FileClose"));
    ASSERT_EQ(session.windowCount(), 0);
    ASSERT_EQ(app->pCurrentMainWindowID, -1);
    EXPECT_TRUE(MenuRouter::choose(nullptr, QStringLiteral("FileClose")));
    EXPECT_EQ(app->pCurrentMainWindowID, -1);
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(AppCommands, CloseMainWindowClosesTheCaptureWindowWhileItIsShown)
{
    QPointer<ScreenShotWindow> capture = ScreenShotWindow::instance();
    // The flag decides what Close Main Window acts on. With it set, the capture window goes and
    // the main window stays; the command then lowers the flag itself.
    app->pScreenshotwindowShown = true;
    EXPECT_TRUE(choose(QStringLiteral("FileClose"), capture));
    EXPECT_TRUE(capture.isNull());
    EXPECT_FALSE(app->pScreenshotwindowShown);
    EXPECT_EQ(session.windowCount(), 1);
    // The flag is down again: the next Close Main Window is for the main window.
    choose(QStringLiteral("FileClose"));
    EXPECT_EQ(session.windowCount(), 0);
}

TEST_F(AppCommands, OpenShowsTheFilePageOfTheCurrentWindow)
{
    app->mNewMainWindow();
    // A second window with a data tab of its own in front serves as a control: if the command
    // touched more than the current window, its value would drop from 1 to 0.
    MainWindow* other = session.window(1);
    other->TB()->appendPage();
    other->PDFTb()->appendTab(QStringLiteral("1"));
    other->PDFTb()->setValue(1);
    MainWindow* window = session.window(0);
    window->Event_Activate();
    // Two data tabs, as opening packages adds them; the second is in front.
    for (int i = 1; i <= 2; ++i) {
        window->TB()->appendPage();
        window->PDFTb()->appendTab(QString::number(i));
    }
    window->PDFTb()->setValue(2);
    // Only the tab bar was set to 2, so this makes sure that the page panel stands there too. Page
    // 0 is the file page and data pages count from 1, which is why two data tabs give a panelCount
    // of 3 below.
    ASSERT_EQ(window->TB()->value(), 2);
    EXPECT_TRUE(choose(QStringLiteral("FileOpen"), window));
    EXPECT_EQ(window->TB()->value(), 0);
    EXPECT_EQ(window->PDFTb()->value(), 0);
    EXPECT_EQ(window->TB()->panelCount(), 3) << "the data tabs stay open";
    EXPECT_EQ(other->TB()->value(), 1) << "only the current window";
    EXPECT_EQ(session.windowCount(), 2);
}

TEST_F(AppCommands, OpenWithNoMainWindowOpensOne)
{
    choose(QStringLiteral("FileClose"));
    ASSERT_EQ(session.windowCount(), 0);
    EXPECT_TRUE(MenuRouter::choose(nullptr, QStringLiteral("FileOpen")));
    EXPECT_EQ(session.windowCount(), 1);
    // Item 1 outlived its window, and the new window takes it over instead of adding a second
    // item.
    EXPECT_EQ(windowsMenu(), QStringList{"Main Window 1"});
}

TEST_F(AppCommands, EditDataClosesEveryMainWindowAndOpensTheEditorInEditMode)
{
    app->mNewMainWindow();
    app->mNewMainWindow();
    // The middle one of three windows is current, so closing them all cannot succeed by handling
    // only the first or the last.
    session.window(1)->Event_Activate();
    EXPECT_TRUE(choose(QStringLiteral("FileEditdata")));
    EXPECT_EQ(session.windowCount(), 0);
    EXPECT_EQ(windowsMenu(), QStringList{"Main Window 1"});
    EXPECT_EQ(app->pCurrentMainWindowID, -1);
    EXPECT_TRUE(app->pEditMode);
    EditWindow* editor = EditWindow::existing();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());

    // While the editor has their place, no main window opens from the menu,
    // and Close Main Window has nothing to close.
    for (const char* name : {"FileNew", "FileOpen", "FileClose"})
        EXPECT_TRUE(choose(QString::fromLatin1(name), editor)) << name;
    EXPECT_EQ(session.windowCount(), 0);
    // The three commands refused above must be silent as well: each returned true, and none may
    // leave a message.
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();

    // The editor's own commands are offered while it is in front.
    MenuRouter::updateEnabling(editor);
    for (const char* name : {"ListBack", "ListNext", "PDFUp", "PDFDown", "FitToScreen"})
        EXPECT_TRUE(isEnabled(QString::fromLatin1(name))) << name;
    // Save waits for a data to be open.
    EXPECT_FALSE(isEnabled(QStringLiteral("FileSave")));
}

TEST_F(AppCommands, TheProgramHasAWindowShownThroughoutEditDataAndNoneAfterTheLastCloses)
{
    EXPECT_TRUE(app->hasVisibleWindow());
    choose(QStringLiteral("FileEditdata"));
    // Every main window has closed, and the editor stands in their place.
    EXPECT_TRUE(app->hasVisibleWindow());
    // Closing the editor brings one main window back; once that one is closed
    // too, no window is left.
    EditWindow::existing()->close();
    flush();
    EXPECT_TRUE(app->hasVisibleWindow());
    // mCloseMainWindow closes the window that pCurrentMainWindowID names and fails on -1. Setting
    // the ID here frees the test from waiting for the new window's activation.
    app->pCurrentMainWindowID = 0;
    app->mCloseMainWindow();
    flush();
    EXPECT_FALSE(app->hasVisibleWindow());
    // A command under way may be swapping windows: the program waits for it.
    App::guarded([this] {
        app->quitIfNoWindowLeft();
        return true;
    });
    EXPECT_FALSE(app->isQuitting());
    // It looks again a moment later; by then a command has brought a window
    // back. The command runs as every command does, so that the program waits
    // for it too, even when making the window takes longer than the program
    // waits between looks (the window gives the event loop turns before it
    // shows).
    QThread::msleep(60);
    // The sleep ran no event loop, so a look that came due meanwhile is still pending and can
    // arrive in the turns which the new window gives the loop inside this command.
    App::guarded([this] {
        app->mNewMainWindow();
        return true;
    });
    // A real event loop runs for 120 ms, so that looks still scheduled get their chance to quit
    // the program before the last check.
    QEventLoop wait;
    QTimer::singleShot(120, &wait, &QEventLoop::quit);
    wait.exec();
    EXPECT_FALSE(app->isQuitting());
}

TEST_F(AppCommands, ClosingTheEditorEndsEditModeAndBringsBackOneMainWindow)
{
    // The first pass ends with two main windows open, so the second enters edit mode from two
    // windows and must still get exactly one back.
    for (const bool byButton : {true, false}) {
        choose(QStringLiteral("FileEditdata"));
        QPointer<EditWindow> editor = EditWindow::existing();
        ASSERT_TRUE(editor);
        if (byButton)
            editor->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
        else
            editor->close();   // the close box
        flush();
        EXPECT_TRUE(editor.isNull()) << byButton;
        EXPECT_FALSE(app->pEditMode) << byButton;
        // A program without a window could not be reached: one main window comes back.
        EXPECT_EQ(session.windowCount(), 1) << byButton;
        EXPECT_TRUE(app->hasVisibleWindow());
        // Shows that edit mode is really over: while it lasts, FileNew returns true as well but
        // opens nothing, and the count would stay at 1.
        EXPECT_TRUE(MenuRouter::choose(nullptr, QStringLiteral("FileNew")));
        EXPECT_EQ(session.windowCount(), 2);
    }
}

TEST_F(AppCommands, DataManagementSwapsTheMainWindowForThePackageManagerAndBack)
{
    EXPECT_TRUE(choose(QStringLiteral("FileDatamanagement")));
    EXPECT_EQ(session.windowCount(), 0);
    QPointer<PkgManagerWin> manager = PkgManagerWin::existing();
    ASSERT_TRUE(manager);
    EXPECT_TRUE(manager->isVisible());
    EXPECT_EQ(manager->windowTitle(), QStringLiteral("Pkg Data Manager Windpw"));

    manager->findChild<QPushButton*>(QStringLiteral("PushButton2"))->click();
    flush();
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(session.windowCount(), 1);
    EXPECT_EQ(windowsMenu(), QStringList{"Main Window 1"});
    // The window that comes back starts the numbering again at 0 and reuses the first menu item.
    EXPECT_EQ(session.window(0)->pMyIDNum, 0);
}

TEST_F(AppCommands, ThePackageManagersCloseBoxLeavesAMainWindowAsItsCloseButtonDoes)
{
    choose(QStringLiteral("FileDatamanagement"));
    QPointer<PkgManagerWin> manager = PkgManagerWin::existing();
    ASSERT_TRUE(manager);
    ASSERT_EQ(session.windowCount(), 0);
    // windowHandle() is null until the widget has a native window, so this line needs the manager
    // to have been shown. It takes another path than the click on PushButton2 and has to end the
    // same way.
    manager->windowHandle()->close();   // as the window system delivers a click on the close box
    flush();
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(session.windowCount(), 1) << "the program goes on";
}

TEST_F(AppCommands, DataManagementWithNoMainWindowIsAnErrorAndOpensNothing)
{
    // Edit Data is used to get rid of every main window, which leaves the editor in front and no
    // current window for Data Management to replace.
    choose(QStringLiteral("FileEditdata"));
    EXPECT_TRUE(!MenuRouter::choose(EditWindow::existing(), QStringLiteral("FileDatamanagement")));
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages.first().startsWith(QStringLiteral("Erreur:")));
    EXPECT_EQ(PkgManagerWin::existing(), nullptr);
}

TEST_F(AppCommands, TheFolderCommandsHandTheFoldersToTheDesktop)
{
    choose(QStringLiteral("FileOpendatafolder"));
    choose(QStringLiteral("SpecialPrefFol"));
    // The list keeps the order of the commands: the data folder first, then the preference folder.
    EXPECT_EQ(session.dialogs.openedUrls, (QList<QUrl>{QUrl::fromLocalFile(session.home.activeData()),
                                                       QUrl::fromLocalFile(session.home.prefFolder())}));

    // With no program to take them, the user is told which folder stayed closed.
    session.dialogs.openUrlSucceeds = false;
    session.dialogs.messages.clear();
    choose(QStringLiteral("FileOpendatafolder"));
    choose(QStringLiteral("SpecialPrefFol"));
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    EXPECT_TRUE(session.dialogs.messages[0].contains(session.home.activeData()));
    EXPECT_TRUE(session.dialogs.messages[1].contains(session.home.prefFolder()));
}

TEST_F(AppCommands, ManagePdfFilesByNameChoosesAndRemembersTheFolder)
{
    // The accented letter makes the path differ between encodings. readFile() decodes UTF-8, so a
    // folder name stored in another encoding would not compare equal.
    const QString chosen = session.home.path() + QStringLiteral("/Books é");
    ASSERT_TRUE(QDir().mkdir(chosen));
    const QString ask = QStringLiteral("Please select a folder which contains all the pdf files (which is at the "
                                       "highest position of hierarchy of the pdf files.)");
    struct Case {
        const char* what;
        QString before;       // the PDF folder in force before the command
        QString answer;       // the folder dialog's answer, empty to cancel
        QStringList log;      // what the user is shown
        QString after;        // the PDF folder after it
        QString file;         // the contents of PDFfolder after it
    };
    const QString gone = session.home.path() + QStringLiteral("/gone");
    // What counts is whether a folder is set and still exists. In the first case nothing is set,
    // so the user is asked, picks the folder, and the file holds its path and a newline. In the
    // second the folder exists, so nothing is shown and no file appears.
    const Case cases[] = {
        {"none set, one chosen", {}, chosen, {ask, "chooseFolder: ", "PDF folder is now available"}, chosen,
         chosen + "\n"},
        {"set and there: nothing", chosen, {}, {}, chosen, "<missing>"},
        {"set but gone: asks again", gone, chosen, {ask, "chooseFolder: ", "PDF folder is now available"}, chosen,
         chosen + "\n"},
        {"cancelled", {}, {}, {ask, "chooseFolder: "}, {}, "<missing>"},
    };
    for (const Case& c : cases) {
        // The file is removed before each case, so "<missing>" afterwards proves that the command
        // wrote nothing.
        QFile::remove(pdfFolderFile());
        session.dialogs.log.clear();
        ThisAppliModule::pPDFfolder = c.before;
        // An empty answer is not queued: a folder dialog that finds no answer waiting counts as
        // cancelled.
        if (!c.answer.isEmpty())
            session.dialogs.folderAnswers.enqueue(c.answer);
        EXPECT_TRUE(choose(QStringLiteral("SpecialManageByName")));
        EXPECT_EQ(session.dialogs.log, c.log) << c.what;
        EXPECT_EQ(ThisAppliModule::pPDFfolder, c.after) << c.what;
        EXPECT_EQ(readFile(pdfFolderFile()), c.file) << c.what;
        // Drops an answer the command did not ask for, which would otherwise be given to the next
        // case.
        session.dialogs.folderAnswers.clear();
    }
}

TEST_F(AppCommands, APdfFolderFileThatCannotBeWrittenIsReportedAndNotAnnounced)
{
    ASSERT_TRUE(QDir().mkdir(pdfFolderFile()));   // a folder stands in the file's place
    session.dialogs.folderAnswers.enqueue(session.home.documents());
    EXPECT_FALSE(choose(QStringLiteral("SpecialManageByName")));
    // The two messages are the request to select a folder and the error. The announcement must be
    // missing, though the choice stays in memory.
    ASSERT_EQ(session.dialogs.messages.size(), 2);
    EXPECT_TRUE(session.dialogs.messages.at(1).startsWith(QStringLiteral("Erreur:")));
    EXPECT_FALSE(session.dialogs.messages.contains(QStringLiteral("PDF folder is now available")));
    EXPECT_EQ(ThisAppliModule::pPDFfolder, session.home.documents()) << "kept for this run";
}

TEST_F(AppCommands, ResetPdfFolderForgetsTheFolderAndItsFile)
{
    const QString folder = session.home.documents();
    struct Case {
        const char* what;
        QString before;
        bool fileBefore;
        QString after;
        bool fileAfter;
    };
    // The folder decides, not the file. A folder that exists is forgotten even if its file is
    // already gone, while with no folder set, or one that no longer exists, both the value and the
    // file stay as they were.
    const Case cases[] = {
        {"set: forgotten with its file", folder, true, {}, false},
        {"set, file already gone: forgotten all the same", folder, false, {}, false},
        {"none set: the file is left alone", {}, true, {}, true},
        {"set to a folder that is gone: nothing", session.home.path() + "/gone", true,
         session.home.path() + "/gone", true},
    };
    for (const Case& c : cases) {
        QFile::remove(pdfFolderFile());
        if (c.fileBefore) {
            // The QFile goes out of scope at the end of this block, which closes it and puts the
            // line on disk before the command runs. With no folder set, the file holds just a
            // newline.
            QFile file(pdfFolderFile());
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.before.toUtf8() + '\n');
        }
        ThisAppliModule::pPDFfolder = c.before;
        EXPECT_TRUE(choose(QStringLiteral("SpecialResetPDFFol")));
        EXPECT_EQ(ThisAppliModule::pPDFfolder, c.after) << c.what;
        EXPECT_EQ(QFileInfo::exists(pdfFolderFile()), c.fileAfter) << c.what;
    }
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(AppCommands, AboutShowsTheOneAboutWindow)
{
    EXPECT_TRUE(choose(QStringLiteral("About")));
    QPointer<AboutWindow> about = AboutWindow::instance();
    EXPECT_TRUE(about->isVisible());
    choose(QStringLiteral("About"));
    EXPECT_EQ(AboutWindow::instance(), about.data());
    // Counting the top-level windows also finds a second About window that instance() would not
    // return. Each match adds 1, as the comparison yields a bool.
    int open = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        open += qobject_cast<AboutWindow*>(window) != nullptr;
    EXPECT_EQ(open, 1);
}
