#include "modules/Trash.h"

#include "support/core/FileTree.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// With no trash to be had, the item stays where it was: nothing may end up in
// folders made below whatever the current directory happens to be.
TEST(Trash, ATrashThatCannotBeMadeLeavesTheItemInPlace)
{
    TempHome home;
    QTemporaryDir current;
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(current.path()));
    ASSERT_TRUE(FileTree::write(home.path(), {{"book.pdf", "%PDF"}, {"dead link", "-> /nowhere/at/all"}}));
    ASSERT_TRUE(FileTree::write(home.data(), {{"Trash", "a file where the trash must be"}}));
    EXPECT_FALSE(Trash::moveToTrash(home.path() + QStringLiteral("/book.pdf")));
    EXPECT_FALSE(Trash::moveToTrash(home.path() + QStringLiteral("/dead link")));
    EXPECT_EQ(FileTree::read(home.path()).value(QStringLiteral("book.pdf")), "%PDF");
    EXPECT_EQ(FileTree::read(home.path()).value(QStringLiteral("dead link")), "-> /nowhere/at/all");
    EXPECT_TRUE(FileTree::read(current.path()).isEmpty());
    QDir::setCurrent(before);
}
