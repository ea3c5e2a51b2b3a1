// What a killed save leaves is removed only when it is provably the
// program's own and no longer written: the mark on its name, a plain file of
// the user's, untouched for a day and unlocked. Everything else stays.
#include "modules/SaveLeftovers.h"
#include "modules/SaveTemporary.h"

#include "support/core/FileAge.h"
#include "support/core/FileTree.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

constexpr std::chrono::hours kTwoDays{48};

bool makeAllOld(const QString& root, const FileTree::Tree& tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        if (!FileAge::makeOld(root + u'/' + it.key(), kTwoDays))
            return false;
    }
    return true;
}

} // namespace

TEST(SaveLeftovers, TheMarkIsNeverMistakenForAUsersName)
{
    const char* marked[] = {".Data.txt.parvelonde-save-k3JdQ9", ".PkgSettings.txt.parvelonde-save-AAAAAA",
                            ".MainWinPref.txt.parvelonde-save-000000", ".x.parvelonde-save-abcdef"};
    for (const char* name : marked)
        EXPECT_TRUE(SaveTemporary::carriesMark(QString::fromUtf8(name))) << name;
    const char* unmarked[] = {
        "Data.txt.AbCdEf", "Data.txt.qWeRtY", "MainWinPref.txt.BackUp", ".hidden.AbCdEf", "Notes.iPhone",
        "Data.txt.parvelonde-save-k3JdQ9",     // no leading dot
        ".Data.txt.parvelonde-save-k3JdQ",     // five characters
        ".Data.txt.parvelonde-save-k3JdQ9x",   // seven
        ".Data.txt.parvelonde-save-k3J-Q9",    // not a letter or digit
        ".Data.txt.parvelonde-save-k3JdQ9.txt", ".parvelonde-save-k3JdQ9", ".Data.txt.Parvelonde-Save-k3JdQ9",
    };
    for (const char* name : unmarked)
        EXPECT_FALSE(SaveTemporary::carriesMark(QString::fromUtf8(name))) << name;
}

TEST(SaveLeftovers, OnlyOldUnlockedMarkedFilesOfTheUserGo)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Book.pkg");
    const FileTree::Tree abandoned{
        {".Data.txt.parvelonde-save-k3JdQ9", "half a save"},
        {".PkgSettings.txt.parvelonde-save-Zz09aB", "1\n"},
    };
    FileTree::Tree kept{
        {"Data.txt", "saved"},
        {"Data.txt.AbCdEf", "user"},
        {"Data.txt.qWeRtY", "user"},
        {"Data.txt.parvelonde-save-k3JdQ9", "user: no leading dot"},
        {".Data.txt.parvelonde-save-link01", "-> " + (folder + QStringLiteral("/Data.txt")).toUtf8()},
        {".Data.txt.parvelonde-save-dir001/inside", "a folder with the mark"},
    };
    ASSERT_TRUE(FileTree::write(folder, abandoned));
    ASSERT_TRUE(FileTree::write(folder, kept));
    // Only root can give a file to another user.
    if (::geteuid() == 0) {
        const QString other = QStringLiteral(".Data.txt.parvelonde-save-other1");
        kept.insert(other, "another user's");
        ASSERT_TRUE(FileTree::write(folder, {{other, kept.value(other)}}));
        ASSERT_EQ(::chown(QFile::encodeName(folder + u'/' + other).constData(), 65534, 65534), 0);
    }
    ASSERT_TRUE(makeAllOld(folder, abandoned));
    ASSERT_TRUE(makeAllOld(folder, kept));
    ASSERT_TRUE(FileAge::makeOld(folder + "/.Data.txt.parvelonde-save-dir001", kTwoDays));
    // Fresh: a save that is being written right now, before it took its lock.
    const FileTree::Tree fresh{{".Data.txt.parvelonde-save-new123", "being written"}};
    ASSERT_TRUE(FileTree::write(folder, fresh));

    EXPECT_EQ(SaveLeftovers::removeIn(folder), 2);
    FileTree::Tree expected = kept;
    expected.insert(fresh);
    EXPECT_EQ(FileTree::read(folder), expected);
    EXPECT_EQ(SaveLeftovers::removeIn(folder + QStringLiteral("/missing")), 0);
    EXPECT_EQ(SaveLeftovers::removeIn(QString()), 0);
}

TEST(SaveLeftovers, ASaveBeingWrittenSurvivesAndThenCommits)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/Data.txt");
    ASSERT_TRUE(FileTree::write(dir.path(), {{"Data.txt", "old"}}));
    SaveTemporary save(target);
    ASSERT_TRUE(save.isOpen()) << save.errorString().toStdString();
    ASSERT_EQ(save.file().write("new "), 4);
    ASSERT_TRUE(save.file().flush());
    // A writer that has been stopped for days still holds its lock.
    ASSERT_TRUE(FileAge::makeOld(save.path(), kTwoDays));

    EXPECT_EQ(SaveLeftovers::removeIn(dir.path()), 0);
    EXPECT_TRUE(QFile::exists(save.path()));

    ASSERT_EQ(save.file().write("content"), 7);
    ASSERT_TRUE(save.commit()) << save.errorString().toStdString();
    EXPECT_EQ(FileTree::read(dir.path()), (FileTree::Tree{{"Data.txt", "new content"}}));
}
