// Saving a file whole or not at all: a full disk or a missing folder leaves
// the old file as it was and says why.
#include "modules/AtomicSave.h"
#include "platform/core/Errors.h"

#include "support/core/FileTree.h"
#include "support/core/FullDisk.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
        SKIP_UNLESS_MOUNTED(disk);
        const QString path = disk.path() + QStringLiteral("/PkgSettings.txt");
        ASSERT_TRUE(FileTree::write(disk.path(), {{"PkgSettings.txt", "3\n4\n0\n1\n"}}));
        if (c.fillFirst)
            disk.fill();

        try {
            AtomicSave::mWrite(path, c.bytes);
            ADD_FAILURE() << "a save on a full disk was reported as done";
        } catch (const IOError& error) {
            EXPECT_TRUE(error.reason().contains(path)) << error.what();
            EXPECT_TRUE(error.reason().contains(QStringLiteral("No space left"))) << error.what();
        }
        FileTree::Tree left = FileTree::read(disk.path());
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
    const QString cases[] = {
        dir.path() + QStringLiteral("/no such folder/MainWinPref.txt"),
        dir.path(), // a folder in the file's place
        QString(),
    };
    for (const QString& path : cases) {
        SCOPED_TRACE(path.toStdString());
        EXPECT_THROW(AtomicSave::mWrite(path, "x"), IOError);
    }
    try {
        AtomicSave::mWrite(cases[0], "x");
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains(cases[0])) << error.what();
    }
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}
