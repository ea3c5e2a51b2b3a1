// The temporary home of a test must hold everything the program puts into the
// user's folders, the trash included, whatever the session that runs the tests.
#include "modules/Trash.h"

#include "support/core/FileTree.h"
#include "support/core/TempHome.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(TempHome, TrashGoesIntoTheTemporaryHomeAndTheSessionsFoldersComeBack)
{
    QTemporaryDir session;   // stands for the data folder of the user's session
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    const bool dataWasSet = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", session.path().toUtf8());
    {
        TempHome home;
        ASSERT_TRUE(FileTree::write(home.path(), {{"gone.txt", "old"}, {"dead link", "-> /nowhere/at/all"}}));
        EXPECT_TRUE(Trash::moveToTrash(home.path() + QStringLiteral("/gone.txt")));
        EXPECT_TRUE(Trash::moveToTrash(home.path() + QStringLiteral("/dead link")));
        const FileTree::Tree trashed = FileTree::read(home.data() + QStringLiteral("/Trash/files"));
        EXPECT_EQ(trashed.value(QStringLiteral("gone.txt")), "old");
        EXPECT_EQ(trashed.value(QStringLiteral("dead link")), "-> /nowhere/at/all");
    }
    EXPECT_TRUE(FileTree::read(session.path()).isEmpty());
    EXPECT_EQ(qgetenv("XDG_DATA_HOME"), session.path().toUtf8());

    if (dataWasSet)
        qputenv("XDG_DATA_HOME", oldData);
    else
        qunsetenv("XDG_DATA_HOME");
}
