/*
 * Checks moving a file or a folder tree into another folder, first through the call the program
 * uses and then through the copy that replaces a rename. The tests build a tree, move it, and
 * compare what is found at both ends with the same description. A move either arrives complete or
 * leaves the original in place, and a partial copy is removed, or named in the error where that is
 * impossible. Name clashes are told to the user in a message; other failures throw. Several tests
 * drop to a plain user's rights, as root would not be stopped by read-only folders.
 */
#include "modules/Fi_Module.h"
#include "modules/TreeCopy.h"

#include "platform/core/Errors.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"
#include "support/core/FullDisk.h"
#include "support/core/PlainUserRights.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Fi_Module;

namespace {

// Paths with their contents; "-> " marks a link and kFolder an empty folder. It holds what a
// careless copy loses: a hidden file, deep folders, an empty folder, and a link whose target does
// not exist.
const FileTree::Tree kWorkFolder = {
    {"Work/0001.pdf", "page one"},
    {"Work/.settings", "hidden"},
    {"Work/img/0001.png", "png"},
    {"Work/img/deep/er/note.txt", "deep"},
    {"Work/empty", FileTree::kFolder},
    {"Work/Book.pdf", "-> /nowhere/Book.pdf"},
};

// Goes through the encoded bytes, so that both libraries name the same file.
std::filesystem::path native(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

} // namespace

TEST(FolderMoving, MovesAFile)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), {{"Book.pdf", "contents"}}));
    ScriptedDialogs dialogs;
    // The destination is the folder to move into; the result is the item's new full path.
    EXPECT_EQ(mFiMod_MoveFileOrFolderTo(from.filePath("Book.pdf"), to.path()), to.filePath("Book.pdf"));
    EXPECT_EQ(FileTree::read(to.path()), (FileTree::Tree{{"Book.pdf", "contents"}}));
    EXPECT_TRUE(QDir(from.path()).isEmpty());
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST(FolderMoving, MovesAWholeTreeHiddenEntriesAndLinksIncluded)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    // An entry whose name is not UTF-8 travels with its folder all the same.
    const QByteArray odd = QFile::encodeName(from.filePath("Work/img")) + "/caf\xe9.png";
    const int fd = ::open(odd.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);

    EXPECT_EQ(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), to.path()), to.filePath("Work"));
    // Equal although the odd file has moved too: the tree read here does not show it, so it is
    // looked up by its bytes below.
    EXPECT_EQ(FileTree::read(to.path()), kWorkFolder);
    const QByteArray oddMoved = QFile::encodeName(to.filePath("Work/img")) + "/caf\xe9.png";
    EXPECT_EQ(::access(oddMoved.constData(), F_OK), 0);
    // Asked for by bytes as well, to show that the original folder is gone with all it held.
    EXPECT_EQ(::access(QFile::encodeName(from.filePath("Work")).constData(), F_OK), -1);
    // Qt cannot name the file, so the temporary folder could not remove it.
    ::unlink(oddMoved.constData());
}

// A folder of the same name is neither merged nor replaced. The caller gets an empty path and no
// exception, since the user has already been told.
TEST(FolderMoving, NameClashShowsTheMessageAndMovesNothing)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    ASSERT_TRUE(FileTree::write(to.path(), {{"Work/other.txt", "theirs"}}));
    ScriptedDialogs dialogs;
    EXPECT_EQ(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), to.path()), QString());
    // The message has three lines: the sentence, the destination folder and the name of the item.
    EXPECT_EQ(dialogs.messages,
              QStringList{QStringLiteral("The item which has the same name exists already.\n") + to.path()
                          + QStringLiteral("\nWork")});
    EXPECT_EQ(FileTree::read(from.path()), kWorkFolder);
    EXPECT_EQ(FileTree::read(to.path()), (FileTree::Tree{{"Work/other.txt", "theirs"}}));
}

TEST(FolderMoving, FailuresAreReportedAndLeaveTheOriginal)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    ScriptedDialogs dialogs;
    EXPECT_THROW(mFiMod_MoveFileOrFolderTo(QString(), to.path()), NilObjectError);
    EXPECT_THROW(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), QString()), NilObjectError);
    // The folder vanished between listing and moving.
    EXPECT_THROW(mFiMod_MoveFileOrFolderTo(from.filePath("Gone"), to.path()), IOError);
    EXPECT_THROW(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), to.filePath("missing")), IOError);
    // A folder cannot be moved into one of its own subfolders; the tree would then hang below
    // itself.
    EXPECT_THROW(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), from.filePath("Work/img")), IOError);
    // Compared once, after all five refusals: none may have changed the tree.
    EXPECT_EQ(FileTree::read(from.path()), kWorkFolder);
    EXPECT_TRUE(QDir(to.path()).isEmpty());
}

TEST(FolderMoving, ByCopyKeepsTheTreeAndItsDates)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    // Far enough back that a copy which got the current time could not pass for it.
    const QDateTime old = QDateTime::currentDateTime().addDays(-30);
    QFile page(from.filePath("Work/0001.pdf"));
    // Qt sets a file's time only on an open file. It is closed before the move so that nothing
    // more is written to it.
    ASSERT_TRUE(page.open(QIODevice::ReadWrite));
    ASSERT_TRUE(page.setFileTime(old, QFileDevice::FileModificationTime));
    page.close();

    // Called directly, so the copy is tested even where a rename would do. Here the second path
    // includes the new name, unlike the destination folder of the call above.
    TreeCopy::moveByCopy(native(from.filePath("Work")), native(to.filePath("Work")));
    EXPECT_EQ(FileTree::read(to.path()), kWorkFolder);
    EXPECT_TRUE(QDir(from.path()).isEmpty());
    // Compared in whole seconds, as a file system may store the fraction less finely than it was
    // set.
    EXPECT_EQ(QFileInfo(to.filePath("Work/0001.pdf")).lastModified().toSecsSinceEpoch(), old.toSecsSinceEpoch());
}

TEST(FolderMoving, ByCopyTakesAReadOnlyFolderWithItsEntries)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), {{"Shelf/Book.pdf", "book"}}));
    const QByteArray shelf = QFile::encodeName(from.filePath("Shelf"));
    const QByteArray copied = QFile::encodeName(to.filePath("Shelf"));
    // The copy has to be writable until its entries are in and get these rights only afterwards;
    // set at once, they would keep an ordinary user from filling the folder.
    ASSERT_EQ(::chmod(shelf.constData(), 0555), 0);
    // Both outcomes are accepted, so reaching the end of the block is no failure. Root can remove
    // the original; another user gets an error saying that the copy is there but the original
    // could not be cleared.
    try {
        TreeCopy::moveByCopy(native(from.filePath("Shelf")), native(to.filePath("Shelf")));
    } catch (const IOError& error) {
        // A user other than root may not empty the read-only original.
        EXPECT_TRUE(error.reason().startsWith("The items were copied")) << error.reason().toStdString();
    }
    EXPECT_EQ(FileTree::read(to.path()), (FileTree::Tree{{"Shelf/Book.pdf", "book"}}));
    struct stat folder {};
    ASSERT_EQ(::stat(copied.constData(), &folder), 0);
    // The mask drops the file type and keeps the permission bits.
    EXPECT_EQ(folder.st_mode & 07777, 0555u);
    ::chmod(shelf.constData(), 0755);   // for the clean-up
    ::chmod(copied.constData(), 0755);
}

// A copy that stops must leave the destination as it was, so that the move can be tried again.
TEST(FolderMoving, ByCopyUndoesAFailedCopy)
{
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    // A pipe cannot be copied as a file: the copy stops half-way.
    ASSERT_EQ(::mkfifo(QFile::encodeName(from.filePath("Work/img/pipe")).constData(), 0644), 0);
    EXPECT_THROW(TreeCopy::moveByCopy(native(from.filePath("Work")), native(to.filePath("Work"))), IOError);
    EXPECT_TRUE(QDir(to.path()).isEmpty());
    const FileTree::Tree left = FileTree::read(from.path());
    // Entry by entry and not as a whole, because the original now also holds the pipe.
    for (auto it = kWorkFolder.cbegin(); it != kWorkFolder.cend(); ++it)
        EXPECT_EQ(left.value(it.key()), it.value()) << it.key().toStdString();

    // Nor is anything already at the destination replaced.
    ASSERT_TRUE(FileTree::write(to.path(), {{"Book.txt", "theirs"}}));
    ASSERT_TRUE(FileTree::write(from.path(), {{"Book.txt", "mine"}}));
    // The error comes from the existing file and must not set off a clean-up that removes it.
    EXPECT_THROW(TreeCopy::moveByCopy(native(from.filePath("Book.txt")), native(to.filePath("Book.txt"))), IOError);
    EXPECT_EQ(FileTree::read(to.path()), (FileTree::Tree{{"Book.txt", "theirs"}}));
}

TEST(FolderMoving, ByCopyOntoAFullDiskSaysTheDiskIsFull)
{
    QTemporaryDir from;
    FullDisk to;
    // Skipped where no small disk can be mounted.
    SKIP_UNLESS_MOUNTED(to);
    // More than the small disk holds, in a file of its own.
    ASSERT_TRUE(FileTree::write(from.path(), {{"Work/a.txt", "a"}, {"Work/big.pdf", QByteArray(1 << 20, 'x')}}));
    try {
        TreeCopy::moveByCopy(native(from.filePath("Work")), native(to.path() + QStringLiteral("/Work")));
        ADD_FAILURE() << "a copy onto a full disk was reported as done";
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains("No space left on device")) << error.reason().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(to.path() + QStringLiteral("/Work"))) << "the partial copy is removed";
    // The original may go only once the copy is complete, so the big file still has its 1048576
    // bytes.
    EXPECT_EQ(QFileInfo(from.filePath("Work/big.pdf")).size(), 1 << 20) << "the original stays";
}

TEST(FolderMoving, ByCopyRemovesAPartialCopyWithReadOnlyFolders)
{
    // "a" is copied whole and made read-only like its original before the
    // pipe "z" stops the copy. Run as an ordinary user would: root could
    // remove the read-only folder's entries anyway.
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), {{"Work/a/note.txt", "note"}}));
    ASSERT_EQ(::mkfifo(QFile::encodeName(from.filePath("Work/z")).constData(), 0644), 0);
    // The copy of this folder gets the same rights, so the clean-up has to make it writable again
    // before it can remove note.txt from it.
    const QByteArray readOnly = QFile::encodeName(from.filePath("Work/a"));
    ASSERT_EQ(::chmod(readOnly.constData(), 0555), 0);
    {
        // Holds only to the end of this block; the rights are put back afterwards with the test's
        // own rights.
        PlainUserRights plain;
        try {
            TreeCopy::moveByCopy(native(from.filePath("Work")), native(to.filePath("Work")));
            ADD_FAILURE() << "a copy that stopped was reported as done";
        } catch (const IOError& error) {
            EXPECT_TRUE(error.reason().startsWith("Cannot copy the special file")) << error.what();
            // The report speaks of a partial copy only when one stays behind. Here it was removed,
            // so only the cause is given.
            EXPECT_FALSE(error.reason().contains("partial copy")) << error.what();
        }
        EXPECT_TRUE(QDir(to.path()).isEmpty()) << "the partial copy blocks the next try";

    }
    ::chmod(readOnly.constData(), 0755);
    // Clearing the copy must not have reached the original.
    EXPECT_EQ(FileTree::read(from.path()).value("Work/a/note.txt"), "note");
}

TEST(FolderMoving, ByCopyReportsAPartialCopyItCannotRemove)
{
    // The destination's folder turns read-only while the copy runs (at its
    // first turn of the event loop, once "Work" exists there): the partial
    // copy is emptied, its read-only folder "a" included, but "Work" itself
    // cannot go, and the report says where it is.
    QTemporaryDir from, to;
    ASSERT_TRUE(FileTree::write(from.path(), {{"Work/a/note.txt", "note"}}));
    ASSERT_EQ(::mkfifo(QFile::encodeName(from.filePath("Work/z")).constData(), 0644), 0);
    const QByteArray readOnly = QFile::encodeName(from.filePath("Work/a"));
    const QByteArray destination = QFile::encodeName(to.path());
    ASSERT_EQ(::chmod(readOnly.constData(), 0555), 0);
    // Runs only when moveByCopy lets the event loop turn during its work. Set before the call, the
    // read-only rights would stop the copy from making "Work" at all, and another error would come
    // up.
    QTimer::singleShot(0, [&] { ::chmod(destination.constData(), 0555); });
    {
        PlainUserRights plain;
        try {
            TreeCopy::moveByCopy(native(from.filePath("Work")), native(to.filePath("Work")));
            ADD_FAILURE() << "a copy that stopped was reported as done";
        } catch (const IOError& error) {
            // The cause of the stop still comes first; the failed clean-up is added and does not
            // take its place.
            EXPECT_TRUE(error.reason().startsWith("Cannot copy the special file")) << error.what();
            EXPECT_TRUE(error.reason().contains(QStringLiteral("The partial copy \"%1\" could not be removed")
                                                    .arg(to.filePath("Work"))))
                << error.what();
        }
    }
    ::chmod(destination.constData(), 0755);
    ::chmod(readOnly.constData(), 0755);
    // Removing an entry needs write permission on the folder that holds it. "Work" is writable and
    // can be emptied, but its own entry lies in the read-only destination, so it stays as an empty
    // folder.
    EXPECT_EQ(FileTree::read(to.path()), (FileTree::Tree{{"Work", FileTree::kFolder}}));
    EXPECT_EQ(FileTree::read(from.path()).value("Work/a/note.txt"), "note");
}

TEST(FolderMoving, AcrossFileSystems)
{
    QTemporaryDir to;
    // Shared memory is normally a file system apart from the one with the temporary folder. A
    // rename cannot cross from one to the other, so here the ordinary call has to move by copying.
    QTemporaryDir from(QStringLiteral("/dev/shm/parvelonde-test-XXXXXX"));
    struct stat a {}, b {};
    // The device numbers tell whether there really are two file systems. If they are equal a
    // rename would do, and the test would show nothing new.
    if (!from.isValid() || ::stat("/dev/shm", &a) != 0 || ::stat(QFile::encodeName(to.path()).constData(), &b) != 0
        || a.st_dev == b.st_dev)
        GTEST_SKIP() << "no second file system at hand";
    ASSERT_TRUE(FileTree::write(from.path(), kWorkFolder));
    EXPECT_EQ(mFiMod_MoveFileOrFolderTo(from.filePath("Work"), to.path()), to.filePath("Work"));
    EXPECT_EQ(FileTree::read(to.path()), kWorkFolder);
    EXPECT_TRUE(QDir(from.path()).isEmpty());
}
