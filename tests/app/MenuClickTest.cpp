// Commands chosen with the mouse from a window's own menu bar: the command
// runs inside the menu's click, so a command that closes that very window
// must leave the window, its bar and its menus standing until the click is
// over. Run under AddressSanitizer this shows any use of a deleted menu.
#include "app/App.h"
#include "editor/EditWindow.h"
#include "mainwindow/MainWindow.h"
#include "support/app/AppSession.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void flush()
{
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Opens the menu `menuName` of `window`'s bar with a click on its title and
// releases the mouse over the item `itemName`, as the user does.
void clickMenuItem(QWidget* window, const char* menuName, const char* itemName)
{
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MainMenuBar"));
    ASSERT_NE(bar, nullptr);
    auto* menu = bar->findChild<QMenu*>(QString::fromLatin1(menuName));
    ASSERT_NE(menu, nullptr);
    QAction* item = menu->findChild<QAction*>(QString::fromLatin1(itemName));
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isEnabled());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    ASSERT_TRUE(menu->isVisible());
    const QPoint over = menu->actionGeometry(item).center();
    QTest::mouseMove(menu, over);
    QTest::mouseClick(menu, Qt::LeftButton, {}, over);
}

class MenuClick : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        for (int i = 1; i < GetParam(); ++i)
            App::instance()->mNewMainWindow();
        flush();
    }

    void TearDown() override
    {
        if (EditWindow* editor = EditWindow::existing())
            editor->close();
        flush();
    }

    AppSession session;
};

} // namespace

TEST_P(MenuClick, CloseMainWindowClosesTheWindowWhoseMenuWasClicked)
{
    const int count = GetParam();
    // The last window, then the first, while more than one is open.
    for (int front : {count - 1, 0}) {
        if (session.windowCount() < 2)
            break;
        const int before = session.windowCount();
        QPointer<MainWindow> window = session.window(front);
        window->showAndActivate();
        window->Event_Activate();
        clickMenuItem(window, "FileMenu", "FileClose");
        flush();
        EXPECT_TRUE(window.isNull());
        EXPECT_EQ(session.windowCount(), before - 1);
        for (int i = 0; i < session.windowCount(); ++i)
            EXPECT_EQ(session.window(i)->pMyIDNum, i);
    }
    // The last window is still reachable through its own menus.
    ASSERT_GE(session.windowCount(), 1);
    clickMenuItem(session.window(0), "FileMenu", "FileNew");
    flush();
    EXPECT_EQ(session.windowCount(), 2);
}

TEST_P(MenuClick, EditDataClosesEveryMainWindowAndShowsTheEditor)
{
    QPointer<MainWindow> front = session.window(GetParam() - 1);
    front->showAndActivate();
    front->Event_Activate();
    clickMenuItem(front, "FileMenu", "FileEditdata");
    flush();
    EXPECT_TRUE(front.isNull());
    EXPECT_EQ(session.windowCount(), 0);
    ASSERT_NE(EditWindow::existing(), nullptr);
    EXPECT_TRUE(EditWindow::existing()->isVisible());
    EXPECT_TRUE(App::instance()->pEditMode);
}

INSTANTIATE_TEST_SUITE_P(TwoAndThreeWindows, MenuClick, ::testing::Values(2, 3));
