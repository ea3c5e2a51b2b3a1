/*
 * Checks where windows are put on the screens, first with plain rectangles, then with real
 * windows. placedIn() and isReachable() are given their screen areas, so those cases don't depend
 * on the display. The others read availableArea(0) and reckon the expected positions from it.
 * Where the whole program is needed, an AppSession starts it and resets it at the end, and
 * FitToScreen and MoveTo2dWin are sent through MenuRouter.
 */
#include "app/App.h"
#include "shell/MenuRouter.h"
#include "shell/WindowPlacement.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "packages/PkgManagerWin.h"
#include "support/app/AppSession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>

#include <functional>

#include <gtest/gtest.h>

TEST(WindowPlacement, TheRuleMovesTheWindowAndShortensItOnlyWhenTooTall)
{
    // Rectangles are left, top, width, height. The window goes 10 right of and 30 below the area's
    // corner, and its height is cut to the area's height less 30; the width stays. In the first
    // case 1920 + 10 and 0 + 30 give the position, and 900 is cut to 700 - 30 = 670.
    const struct {
        const char* what;
        QRect window;
        QRect area;
        QRect placed;
    } cases[] = {
        {"taller than the area: shortened", {500, 400, 800, 900}, {1920, 0, 1280, 700}, {1930, 30, 800, 670}},
        {"short enough: only moved", {-50, 900, 300, 400}, {0, 25, 1440, 875}, {10, 55, 300, 400}},
        {"exactly the room left: kept", {0, 0, 640, 670}, {0, 0, 1024, 700}, {10, 30, 640, 670}},
        {"one pixel more: shortened", {0, 0, 640, 671}, {0, 0, 1024, 700}, {10, 30, 640, 670}},
        {"area above and left of the origin", {0, 0, 1000, 500}, {-1280, -200, 1280, 1024}, {-1270, -170, 1000, 500}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::placedIn(c.window, c.area), c.placed) << c.what;
}

TEST(WindowPlacement, AWindowIsReachableWhenEnoughOfItsTopLiesOnOneScreen)
{
    // The screens stand side by side and end at x = 3360. The sliver at 3350 therefore shows 10
    // pixels of its width, and the strip at 895 shows 5 rows above the first screen's bottom at
    // 900. The window at -300 reaches down to 300, yet is not reachable because its top is out of
    // view, while 8 pixels above the edge is tolerated.
    const QList<QRect> areas = {{0, 0, 1440, 900}, {1440, 0, 1920, 1080}};
    const struct {
        const char* what;
        QRect window;
        bool reachable;
    } cases[] = {
        {"inside the first screen", {100, 100, 800, 600}, true},
        {"on the second screen", {2000, 500, 800, 600}, true},
        {"straddling both", {1000, 100, 800, 600}, true},
        {"where a removed third screen was", {3500, 100, 800, 600}, false},
        {"far above every screen", {100, -5000, 800, 600}, false},
        {"a sliver at the right edge", {3350, 100, 800, 600}, false},
        {"a strip along the bottom edge", {100, 895, 800, 600}, false},
        {"its top a little above the screen", {100, -8, 800, 600}, true},
        {"its top above the screen, its body on it", {100, -300, 800, 600}, false},
        {"no size yet", {70, 80, 0, 0}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowPlacement::isReachable(c.window, areas), c.reachable) << c.what;
}

TEST(WindowPlacement, AWindowOffEveryScreenIsBroughtOntoTheMainScreen)
{
    QWidget window;
    window.setGeometry(-6000, -6000, 300, 200);
    // The result tells whether the window was moved: true here, and false below, where the
    // geometry must stay exactly as set.
    EXPECT_TRUE(WindowPlacement::keepOnScreen(&window));
    const QRect area = WindowPlacement::availableArea(0);
    EXPECT_EQ(window.geometry().topLeft(), area.topLeft() + QPoint(10, 30));
    EXPECT_EQ(window.size(), QSize(300, 200));

    window.setGeometry(area.left() + 50, area.top() + 60, 300, 200);
    EXPECT_FALSE(WindowPlacement::keepOnScreen(&window));
    EXPECT_EQ(window.geometry(), QRect(area.left() + 50, area.top() + 60, 300, 200));
}

TEST(WindowPlacement, AMainWindowStoredOffEveryScreenOpensOnTheMainScreen)
{
    const QRect area = WindowPlacement::availableArea(0);
    // The first two stored lines are left and top. In the last case a window 1100 wide starts at
    // -300, so 800 of its width lies right of the screen's left edge and it stays where it was
    // stored.
    const struct {
        const char* stored;
        bool moved;
    } cases[] = {
        {"-6000\n-6000\n1100\n500\n", true},   // where a screen used to be
        {"5000\n40\n1000\n500\n", true},
        {"-300\n40\n1100\n500\n", false},     // partly off, still reachable
    };
    for (const auto& c : cases) {
        // The Open event is held back so that the stored position is on disk, and its file closed,
        // before start-up looks for it. A session for each case also gives each one a fresh home
        // and a single main window.
        AppSession session(false);
        ASSERT_TRUE(QDir().mkpath(session.home.prefFolder()));
        QFile pref(session.home.prefFolder() + QStringLiteral("/MainWinPref.txt"));
        ASSERT_TRUE(pref.open(QIODevice::WriteOnly));
        pref.write(c.stored);
        pref.close();
        App::instance()->Event_Open();
        ASSERT_EQ(session.windowCount(), 1) << c.stored;
        const QRect placed = session.window(0)->geometry();
        // geometry() leaves out the window frame and pos() includes it, so the two branches
        // compare different corners if the platform draws a frame.
        if (c.moved)
            EXPECT_EQ(placed.topLeft(), area.topLeft() + QPoint(10, 30)) << c.stored;
        else
            EXPECT_EQ(session.window(0)->pos(), QPoint(-300, 40)) << c.stored;
        EXPECT_TRUE(WindowPlacement::isReachable(placed, {area})) << c.stored;
    }
}

TEST(WindowPlacement, FitTheWindowToTheScreenPlacesEveryMainWindow)
{
    AppSession session;
    // The session has opened the first main window; this adds the second, which window(1) needs.
    App::instance()->mNewMainWindow();
    const QRect area = WindowPlacement::availableArea(0);
    ASSERT_FALSE(area.isNull());
    // Main windows are at least 1000 x 500 (plus the menu bar).
    session.window(0)->setGeometry(area.left() + 200, area.top() + 150, 1100, area.height() + 300);
    session.window(1)->setGeometry(area.left() + 300, area.top() + 100, 1200, 550);
    // Sent to the first window, the command places both. The first was 300 taller than the area
    // and is cut to the area's height less 30; the second keeps its 550.
    EXPECT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FitToScreen")));
    EXPECT_EQ(session.window(0)->geometry(), QRect(area.left() + 10, area.top() + 30, 1100, area.height() - 30));
    EXPECT_EQ(session.window(1)->geometry(), QRect(area.left() + 10, area.top() + 30, 1200, 550));
}

TEST(WindowPlacement, MoveToTheSecondScreenWithOneScreenMovesNothing)
{
    ASSERT_EQ(WindowPlacement::screenCount(), 1) << "the offscreen platform has one screen";
    AppSession session;
    session.window(0)->setGeometry(123, 45, 1100, 600);
    // The command counts as dealt with even though there is no second screen to move to.
    EXPECT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("MoveTo2dWin")));
    EXPECT_EQ(session.window(0)->geometry(), QRect(123, 45, 1100, 600));
    // A screen number that does not exist gives a null rectangle.
    EXPECT_TRUE(WindowPlacement::availableArea(1).isNull());
}

TEST(WindowPlacement, TheEditorAndThePackageManagerPlaceThemselvesWhenInFront)
{
    AppSession session;
    const QRect area = WindowPlacement::availableArea(0);
    // The windows are looked up by function because they exist only after the command has run.
    const struct {
        const char* command;   // opens the window
        std::function<QWidget*()> window;
    } cases[] = {
        {"FileEditdata", [] { return static_cast<QWidget*>(EditWindow::existing()); }},
        {"FileDatamanagement", [] { return static_cast<QWidget*>(PkgManagerWin::existing()); }},
    };
    for (const auto& c : cases) {
        App::instance()->mNewMainWindow();
        MenuRouter::choose(session.window(0), QString::fromLatin1(c.command));
        QPointer<QWidget> window = c.window();
        ASSERT_TRUE(window) << c.command;
        App::instance()->mNewMainWindow();
        MainWindow* main = session.window(0);
        main->setGeometry(area.left() + 200, area.top() + 100, 1100, 550);
        // The editor cannot be made smaller than its form: its own size is kept.
        window->setGeometry(area.left() + 300, area.top() + 200, 500, 300);
        // Read back rather than assumed, since the window may have refused 500 x 300.
        const QSize size = window->size();

        EXPECT_TRUE(MenuRouter::choose(window, QStringLiteral("FitToScreen"))) << c.command;
        EXPECT_EQ(window->geometry(), QRect(QPoint(area.left() + 10, area.top() + 30), size)) << c.command;
        // With the editor or package manager in front, the command places that window and leaves
        // the main window alone.
        EXPECT_EQ(main->geometry(), QRect(area.left() + 200, area.top() + 100, 1100, 550)) << c.command;
        EXPECT_TRUE(MenuRouter::choose(window, QStringLiteral("MoveTo2dWin"))) << c.command;
        EXPECT_EQ(window->geometry(), QRect(QPoint(area.left() + 10, area.top() + 30), size)) << "one screen";

        window->close();
        // Carries out a pending deleteLater() at once, so that no closed window lingers into the
        // next round.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Leaves no main window, which is why each round opens its own.
        AppSession::resetApp();
    }
}
