// Saving a file whole or not at all: a full disk or a missing folder leaves
// the old file as it was and says why.
#include "modules/AtomicSave.h"
#include "modules/SaveTemporary.h"
#include "platform/core/Errors.h"

#include "support/core/FileTree.h"
#include "support/core/FullDisk.h"
#include "support/core/PlainUserRights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

// Both cases begin with a good settings file and must end with the same eight bytes, whichever
// step of the writing hits the full disk.
TEST(AtomicSave, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    // A few bytes wait in a buffer and fail at its flush; a megabyte goes
    // past the buffer and comes back short.
    struct Case {
        const char* what;
        bool fillFirst;
        QByteArray bytes;
    } cases[] = {
        {"a few bytes on a full disk", true, "1\n2\n1\n0\n"},
        {"more than the disk holds", false, QByteArray(1 << 20, 'x')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FullDisk disk;
        // Needs a small disk of its own; where that cannot be mounted the test is skipped, not
        // failed.
        SKIP_UNLESS_MOUNTED(disk);
        const QString path = disk.path() + QStringLiteral("/PkgSettings.txt");
        // Written before the disk is filled, as afterwards there would be no room for it.
        ASSERT_TRUE(FileTree::write(disk.path(), {{"PkgSettings.txt", "3\n4\n0\n1\n"}}));
        if (c.fillFirst)
            disk.fill();

        try {
            AtomicSave::mWrite(path, c.bytes);
            ADD_FAILURE() << "a save on a full disk was reported as done";
        } catch (const IOError& error) {
            // The message has to name the file the user was saving as well as the cause given by
            // the system.
            EXPECT_TRUE(error.reason().contains(path)) << error.what();
            EXPECT_TRUE(error.reason().contains(QStringLiteral("No space left"))) << error.what();
        }
        FileTree::Tree left = FileTree::read(disk.path());
        // The file that takes up the room is the test's own. In the second case there is none, and
        // removing a missing key changes nothing.
        left.remove(QStringLiteral(".filler"));
        EXPECT_EQ(left, (FileTree::Tree{{"PkgSettings.txt", "3\n4\n0\n1\n"}})) << "no temporary file stays behind";

        // Once there is room again, a save goes through.
        disk.makeRoom();
        AtomicSave::mWriteText(path, QStringLiteral("1\n2\n1\n0\n"));
        EXPECT_EQ(FileTree::read(disk.path()), (FileTree::Tree{{"PkgSettings.txt", "1\n2\n1\n0\n"}}));
    }
}

TEST(AtomicSave, AFileThatCannotBeMadeIsReportedByName)
{
    QTemporaryDir dir;
    // A missing parent folder, a folder where the file should be, and no path at all: all three
    // end in an IOError.
    const QString cases[] = {
        dir.path() + QStringLiteral("/no such folder/MainWinPref.txt"),
        dir.path(), // a folder in the file's place
        QString(),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(AtomicSave::mWrite(path, "x"), IOError);
    }
    // The loop has shown that this throws, so the second call only looks at the text.
    try {
        AtomicSave::mWrite(cases[0], "x");
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains(cases[0])) << error.what();
    }
    // The missing parent folder must not have been created on the way.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(AtomicSave, ASaveKeepsTheFilesRightsAndLinksAndLeavesNothingBeside)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/Book.pkg");
    const QString elsewhere = dir.path() + QStringLiteral("/Elsewhere/Data.txt");
    // 120 letters of two bytes each and four for ".txt". File names on the usual Linux file
    // systems end at 255 bytes; a dot in front and the 17 bytes of ".parvelonde-save-" would
    // already make 262, so the temporary name cannot carry the whole target name.
    const QString longName = QString(250, u'é').left(120) + QStringLiteral(".txt"); // 244 bytes
    ASSERT_TRUE(FileTree::write(dir.path(), {
        {"Book.pkg/PkgSettings.txt", "0\n0\n0\n0\n"},
        {"Book.pkg/Data.txt", "-> " + elsewhere.toUtf8()},
        {"Elsewhere/Data.txt", "old"},
    }));
    // Rights that a newly made file would hardly get by chance, so that finding them again shows
    // they were carried over.
    ASSERT_TRUE(QFile::setPermissions(folder + "/PkgSettings.txt", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));

    AtomicSave::mWrite(folder + "/PkgSettings.txt", "1\n");
    // Data.txt is a link: the save has to reach the file it leads to, not put a plain file in
    // place of the link.
    AtomicSave::mWrite(folder + "/Data.txt", "new");
    AtomicSave::mWrite(folder + u'/' + longName, "a long name");
    // A file made read-only keeps its content.
    ASSERT_TRUE(FileTree::write(folder, {{"Locked.txt", "kept"}}));
    ASSERT_TRUE(QFile::setPermissions(folder + "/Locked.txt", QFile::ReadOwner | QFile::ReadUser));
    {
        PlainUserRights plain; // root would write it all the same
        // Replacing a file by renaming needs rights on the folder only, so the refusal has to come
        // from looking at the file's own rights.
        EXPECT_THROW(AtomicSave::mWrite(folder + "/Locked.txt", "lost"), IOError);
    }

    // Qt reports the rights of the current user besides those of the owner. The test owns the
    // file, so the two User flags join the three that were set.
    EXPECT_EQ(QFile::permissions(folder + "/PkgSettings.txt"), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                                                  | QFile::ReadUser | QFile::WriteUser);
    // Comparing the whole tree also shows that no temporary file stays in either folder.
    EXPECT_EQ(FileTree::read(dir.path()), (FileTree::Tree{
        {"Book.pkg/PkgSettings.txt", "1\n"},
        {"Book.pkg/Data.txt", "-> " + elsewhere.toUtf8()}, // still the link, which now leads to the new content
        {"Book.pkg/" + longName, "a long name"},
        {"Book.pkg/Locked.txt", "kept"},
        {"Elsewhere/Data.txt", "new"},
    }));
}

TEST(AtomicSave, TheTemporaryFileCarriesTheProgramsMarkAndGoesWhenNotCommitted)
{
    QTemporaryDir dir;
    const QString target = dir.path() + QStringLiteral("/Data.txt");
    QString temporary;
    {
        // The inner block ends the object's life without a commit, which is what has to remove the
        // file.
        SaveTemporary save(target);
        ASSERT_TRUE(save.isOpen()) << save.errorString().toStdString();
        temporary = save.path();
        // Beside the target, because a rename can replace a file in one step only within one file
        // system.
        EXPECT_EQ(QFileInfo(temporary).absolutePath(), dir.path());
        EXPECT_TRUE(QFileInfo(temporary).fileName().startsWith(".Data.txt.parvelonde-save-"))
            << temporary.toStdString();
        // The mark lets a temporary file be told from the user's files by its name alone.
        EXPECT_TRUE(SaveTemporary::carriesMark(QFileInfo(temporary).fileName()));
        save.file().write("unfinished");
    }
    EXPECT_FALSE(QFileInfo::exists(temporary));
    // Empty also means that Data.txt itself was never made.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST(AtomicSave, AFullDiskIsNamedAsSuchOnEveryRoad)
{
    // The replacement, the save in place (a file with a second name), a new
    // file and a copy: each says that room is missing and leaves the old file
    // whole and no new name behind.
    const QByteArray old = "3\n4\n0\n1\n";
    // One megabyte, more than the small disk holds, so there is no need to fill it first.
    const QByteArray big(1 << 20, 'x');
    struct Road {
        const char* what;
        // Gets the folder on the full disk and must end in an IOError; returning normally counts
        // as a failure.
        std::function<void(const QString& folder)> save;
    } roads[] = {
        {"a replacement", [&](const QString& folder) { AtomicSave::mWrite(folder + "/Data.txt", big); }},
        {"a save in place",
         [&](const QString& folder) {
             ::link(QFile::encodeName(folder + "/Data.txt").constData(),
                    QFile::encodeName(folder + "/Second name.txt").constData());
             // Data.txt now has two names for one file. Renaming a new file over it would leave
             // "Second name.txt" with the old content, so the bytes have to go into the existing
             // file.
             AtomicSave::mWrite(folder + "/Data.txt", big);
         }},
        {"a new file", [&](const QString& folder) { AtomicSave::mWriteNewFile("Livre.pdf", folder, big); }},
        {"a copy",
         [&](const QString& folder) {
             // The source lies outside the small disk, so only the copy can run out of room.
             QTemporaryDir elsewhere;
             ASSERT_TRUE(FileTree::write(elsewhere.path(), {{"Livre.pdf", big}}));
             AtomicSave::mCopyNewFile(elsewhere.path() + "/Livre.pdf", "Livre.pdf", folder);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        // A new disk for each road, so that nothing left by one can influence the next.
        FullDisk disk;
        SKIP_UNLESS_MOUNTED(disk);
        ASSERT_TRUE(FileTree::write(disk.path(), {{"Data.txt", old}}));
        try {
            road.save(disk.path());
            ADD_FAILURE() << "a save on a full disk was reported as done";
        } catch (const IOError& error) {
            EXPECT_TRUE(error.reason().contains(QStringLiteral("No space left on device"))) << error.what();
        }
        FileTree::Tree left = FileTree::read(disk.path());
        // Made by the road that saves in place and not by the save itself. A leftover "Livre.pdf"
        // would still show in the comparison.
        left.remove(QStringLiteral("Second name.txt"));
        EXPECT_EQ(left, (FileTree::Tree{{"Data.txt", old}}));
    }
}
