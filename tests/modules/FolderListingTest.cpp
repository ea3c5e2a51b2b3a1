/*
 * Checks the listing of a folder: which entries appear, in what order, and whether links stand for
 * themselves or for what they lead to. The sorting is tested first, on paths that need not exist,
 * and the listing then on real folders. A listing refills the caller's list, so what was in it
 * before is gone. Folders that cannot be listed correctly throw.
 */
#include "modules/Fi_Module.h"

#include "platform/core/Errors.h"
#include "support/core/FileTree.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace Fi_Module;

namespace {

// Reduces full paths to their last part, so the expected orders can be written as plain names.
QStringList namesOf(const QStringList& items)
{
    QStringList names;
    for (const QString& item : items)
        names << QFileInfo(item).fileName();
    return names;
}

} // namespace

TEST(FolderSorting, NumberFirstThenNameRegardlessOfCase)
{
    // A number at the start decides first, by value: "0002" comes before "0010", and "2.5" between
    // 2 and 3. Names without a number rank after 1000000 and before 2000000, so "alpha" precedes
    // "2000000 big". Among them upper and lower case count the same: "a.pkg" stands before
    // "B.pkg".
    const struct {
        QStringList given;
        QStringList expected;
    } cases[] = {
        {{"0010.pdf", "0002.pdf", "0001.pdf", "doc_data.txt"}, {"0001.pdf", "0002.pdf", "0010.pdf", "doc_data.txt"}},
        {{"1.pdf", "0abc"}, {"0abc", "1.pdf"}},
        {{"b", "1000000 x", "A", "999999 y", "Ab"}, {"999999 y", "1000000 x", "A", "Ab", "b"}},
        {{"zeta", "2000000 big", "alpha"}, {"alpha", "zeta", "2000000 big"}},
        {{"3 c", "2.5 x", "2 b", "1 a"}, {"1 a", "2 b", "2.5 x", "3 c"}},
        {{"B.pkg", "a.pkg", "10 x.pkg"}, {"10 x.pkg", "a.pkg", "B.pkg"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        QStringList items;
        // With a folder in front no path starts with a digit, so the order has to come from the
        // last part alone.
        for (const QString& name : c.given)
            items << QStringLiteral("/library/") + name;
        mFiMod_SortFiArray(items);
        EXPECT_EQ(namesOf(items), c.expected) << c.given.join(u',').toStdString();
    }
}

TEST(FolderListing, VisibleEntriesInSortOrder)
{
    // Two hidden entries, one a file and one a folder, have to be missing from the result.
    QTemporaryDir dir;
    ASSERT_TRUE(FileTree::write(dir.path(), {{".DS_Store", "x"},
                                             {"B.pkg/Data.txt", "b"},
                                             {"a.pkg/Data.txt", "a"},
                                             {"10 x.pkg/Data.txt", "10"},
                                             {".hidden folder/x", "x"}}));
    // Something already in the list, to show that it is replaced and not added to.
    QStringList list{QStringLiteral("left over")};
    mFiMod_MakeDirFiArray(dir.path(), list, true);
    EXPECT_EQ(list, (QStringList{dir.filePath("10 x.pkg"), dir.filePath("a.pkg"), dir.filePath("B.pkg")}));

    QTemporaryDir empty;
    // The list still holds three entries here; an empty folder has to clear them.
    mFiMod_MakeDirFiArray(empty.path(), list, true);
    EXPECT_TRUE(list.isEmpty());
}

// With true the links are listed under their own paths, with false under the paths of their
// targets, which may lie outside the folder.
TEST(FolderListing, LinksAsThemselvesOrAsTheirTargets)
{
    QTemporaryDir outside;
    QTemporaryDir dir;
    ASSERT_TRUE(FileTree::write(outside.path(), {{"Target Book.pdf", "%PDF"}}));
    const QString target = outside.filePath("Target Book.pdf");
    ASSERT_TRUE(FileTree::write(dir.path(), {{"Book.pdf", "-> " + target.toUtf8()},
                                             {"Broken.pdf", "-> " + outside.filePath("gone.pdf").toUtf8()}}));
    QStringList list;
    mFiMod_MakeDirFiArray(dir.path(), list, true);
    EXPECT_EQ(list, (QStringList{dir.filePath("Book.pdf"), dir.filePath("Broken.pdf")}));
    mFiMod_MakeDirFiArray(dir.path(), list, false);
    // Sorted by the target's name: under its own name Book.pdf came first, as "Target Book.pdf" it
    // comes after Broken.pdf. A broken link has no target to show and stays as it is.
    EXPECT_EQ(list, (QStringList{dir.filePath("Broken.pdf"), target}));
}

TEST(FolderListing, BadFoldersAreReported)
{
    QTemporaryDir dir;
    QStringList list;
    EXPECT_THROW(mFiMod_MakeDirFiArray(QString(), list, true), NilObjectError);
    // A path that leads nowhere is an IOError, to be told from an empty folder, which gives an
    // empty list.
    EXPECT_THROW(mFiMod_MakeDirFiArray(dir.filePath("vanished"), list, true), IOError);

    // A name written by another system in another encoding.
    const QByteArray latin1Name = QFile::encodeName(dir.path()) + "/caf\xe9.pdf";
    // Made with the system call because a QString cannot carry the single byte E9, which is é in
    // Latin-1 but not valid UTF-8 before a dot.
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    ASSERT_GE(fd, 0);
    ::close(fd);
    try {
        // One such name stops the whole listing; leaving it out silently would hide a file from
        // the user.
        mFiMod_MakeDirFiArray(dir.path(), list, true);
        FAIL() << "an undecodable name was listed";
    } catch (const IOError& error) {
        EXPECT_TRUE(error.reason().contains(QStringLiteral("not valid UTF-8"))) << error.what();
    }
    EXPECT_EQ(::access(latin1Name.constData(), F_OK), 0) << "the file is left alone";
    // Qt cannot name the file, so the temporary folder could not remove it.
    ::unlink(latin1Name.constData());
}
