/*
 * Opens and closes main windows and checks that three things stay in step: the list of windows,
 * the pMyIDNum of each and the items of the Windows menu. The window at index i has the ID i and
 * the item "Main Window i+1", and closing one moves the later ones down. Each test starts a
 * session of its own, which begins with one window, and adds more with mNewMainWindow.
 * mCloseMainWindow closes the current window, so a test first makes the one it means current or
 * relies on the last close having left one. The first menu item stays even when no window is left.
 */
#include "app/App.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"
#include "mainwindow/MainWindow.h"
#include "support/app/AppSession.h"

#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The Windows menu as "text shortcut" lines.
QStringList windowsMenu()
{
    QStringList lines;
    for (MenuItem* item : MainMenuBar::instance()->find(QStringLiteral("Windows"))->entries())
        lines << item->text() + QLatin1Char(' ') + item->shortcut();
    return lines;
}

// With no window open the loop checks nothing and passes, so the window count needs a check of its
// own.
void expectNumbered(const AppSession& session)
{
    for (int i = 0; i < session.windowCount(); ++i)
        EXPECT_EQ(session.window(i)->pMyIDNum, i);
}

// Calls the handler directly, so the test does not depend on the window system delivering an
// activation.
void makeCurrent(const AppSession& session, int i)
{
    session.window(i)->Event_Activate();
}

} // namespace

TEST(MainWindowRegistry, ThreeWindowsAreNumberedWithTheirMenuItems)
{
    AppSession session;
    App::instance()->mNewMainWindow();
    App::instance()->mNewMainWindow();
    ASSERT_EQ(session.windowCount(), 3);
    expectNumbered(session);
    EXPECT_EQ(windowsMenu(), (QStringList{QStringLiteral("Main Window 1 Cmd+1"), QStringLiteral("Main Window 2 Cmd2"),
                                          QStringLiteral("Main Window 3 Cmd3")}));
    // Shortcuts come in two spellings, "Cmd+1" for the first item and "Cmd3" without a plus for
    // later ones. The second form must give a working key too.
    EXPECT_EQ(MenuItem::keySequence(QStringLiteral("Cmd3")), QKeySequence(Qt::CTRL | Qt::Key_3));
    EXPECT_EQ(App::instance()->pMainWindowMenuitem.size(), 3);
}

TEST(MainWindowRegistry, ClosingTheFirstRenumbersAndBringsTheLastForward)
{
    AppSession session;
    App* app = App::instance();
    app->mNewMainWindow();
    app->mNewMainWindow();
    MainWindow* second = session.window(1);
    MainWindow* third = session.window(2);
    makeCurrent(session, 0);
    app->mCloseMainWindow();
    ASSERT_EQ(session.windowCount(), 2);
    EXPECT_EQ(session.window(0), second);
    EXPECT_EQ(session.window(1), third);
    expectNumbered(session);
    // IDs 0, 1 and 2 become 0 and 1 once the first window closes. The current one is then the
    // last, so ID 1 is the window that used to be third.
    EXPECT_EQ(app->pCurrentMainWindowID, 1);
    EXPECT_EQ(windowsMenu(), (QStringList{QStringLiteral("Main Window 1 Cmd+1"), QStringLiteral("Main Window 2 Cmd2")}));
}

TEST(MainWindowRegistry, TwoClosesThenANewWindowNeverRepeatANumber)
{
    AppSession session;
    App* app = App::instance();
    app->mNewMainWindow();
    app->mNewMainWindow();
    app->mCloseMainWindow();
    app->mCloseMainWindow();
    EXPECT_EQ(windowsMenu(), QStringList{QStringLiteral("Main Window 1 Cmd+1")});
    // Three windows less two leave one, so the new window must be number 2. A count that only ever
    // went up would call it 4.
    app->mNewMainWindow();
    EXPECT_EQ(windowsMenu(), (QStringList{QStringLiteral("Main Window 1 Cmd+1"), QStringLiteral("Main Window 2 Cmd2")}));
    expectNumbered(session);
}

TEST(MainWindowRegistry, ClosingTheOnlyWindowKeepsItsItem)
{
    AppSession session;
    App* app = App::instance();
    app->mCloseMainWindow();
    EXPECT_EQ(session.windowCount(), 0);
    EXPECT_EQ(app->pCurrentMainWindowID, -1);
    EXPECT_EQ(windowsMenu(), QStringList{QStringLiteral("Main Window 1 Cmd+1")});
    // The item can still be chosen without its window. Index 0 is reported as number 1, and the
    // result is true because this is a plain message and not an error.
    EXPECT_TRUE(MenuRouter::choose(nullptr, QStringLiteral("WindowsMainWindow"), 0));
    EXPECT_EQ(session.dialogs.messages, QStringList{QStringLiteral("The window does note exist for the number 1")});
    // The next window is number 1 again and adds no item.
    app->mNewMainWindow();
    EXPECT_EQ(windowsMenu(), QStringList{QStringLiteral("Main Window 1 Cmd+1")});
    EXPECT_EQ(session.window(0)->pMyIDNum, 0);
}

TEST(MainWindowRegistry, CloseWithNoCurrentWindowIsAnOutOfRangeError)
{
    AppSession session;
    App* app = App::instance();
    app->mCloseMainWindow();
    // The first close, outside guarded, succeeds and leaves no current window. The second throws;
    // guarded turns that into false and one "Erreur:" message.
    EXPECT_FALSE(App::guarded([app] {
        app->mCloseMainWindow();
        return true;
    }));
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages.first().startsWith(QStringLiteral("Erreur:")));
}

TEST(MainWindowRegistry, ActivatingAWindowMakesItCurrentAndTheWindowsItemShowsIt)
{
    AppSession session;
    App* app = App::instance();
    app->mNewMainWindow();
    makeCurrent(session, 0);
    EXPECT_EQ(app->pCurrentMainWindowID, 0);
    // The last argument is the item's index counted from 0, so 1 means "Main Window 2", which is
    // open and therefore brings no message.
    EXPECT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("WindowsMainWindow"), 1));
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

TEST(MainWindowRegistry, TheTenthWindowHasNoKeyButItsText)
{
    AppSession session;
    // The session already has one window, so nine more make ten and the tenth item has index 9.
    for (int i = 1; i < 10; ++i)
        App::instance()->mNewMainWindow();
    MenuItem* tenth = WindowsMainWindow(9);
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(tenth->text(), QStringLiteral("Main Window 10"));
    EXPECT_EQ(tenth->shortcut(), QStringLiteral("Cmd10"));
    // There is no single key for 10, so the text "Cmd10" must yield an empty sequence and not fall
    // back to the key 1.
    EXPECT_TRUE(MenuItem::keySequence(tenth->shortcut()).isEmpty());
}

TEST(MainWindowRegistry, TheCloseBoxOfOneOfThreeWindowsClosesThatWindow)
{
    AppSession session;
    App* app = App::instance();
    app->mNewMainWindow();
    app->mNewMainWindow();
    const QPointer<MainWindow> first = session.window(0);
    const QPointer<MainWindow> second = session.window(1);
    // From the event loop, as a click on the window manager's close box comes.
    // One turn of the loop need not reach the timer, so the test waits, for a
    // bounded time, until the closed window is gone.
    QTimer::singleShot(0, first, [first] { first->close(); });
    // qWaitFor also delivers deferred deletions, so no flush is needed. The text after it is
    // evaluated only on failure, when the pointer still refers to a window.
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, 20000))
        << (first->isVisible() ? "still shown" : "closed but not deleted");
    ASSERT_EQ(session.windowCount(), 2);
    EXPECT_EQ(session.window(0), second);
    expectNumbered(session);
}
