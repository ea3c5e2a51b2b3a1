// The package manager as a screen reader meets it: every control a user can
// act on has a name.
#include "mainwindow/MainWindow.h"
#include "packages/PkgManagerWin.h"
#include "shell/MenuRouter.h"
#include "support/app/AccessibleControls.h"
#include "support/app/AppSession.h"

#include <QAccessible>
#include <QApplication>
#include <QTableView>

#include <gtest/gtest.h>

TEST(AccessiblePkgManager, EveryControlAUserCanActOnHasAName)
{
    AppSession session;
    ASSERT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileDatamanagement")));
    QApplication::processEvents();
    PkgManagerWin* manager = PkgManagerWin::existing();
    ASSERT_NE(manager, nullptr);

    const QStringList unnamed = AccessibleControls::unnamed(manager);
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
    // An empty list of unnamed controls would also come from a walk that found none, so at least
    // two must be there to be checked.
    EXPECT_GE(AccessibleControls::actionableCount(manager), 2);
    auto* list = manager->findChild<QTableView*>(QStringLiteral("LB"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name), "Packages");

    // processEvents does not handle deferred deletes, so they are sent by hand: a window that
    // deletes itself on closing is then gone before the session is torn down.
    manager->close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
