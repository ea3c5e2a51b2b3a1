/*
 * Checks the two ways of making an alias, which both leave a symbolic link in a folder, and how
 * they differ when that fails. The first test runs through small wrappers that give both calls the
 * same shape, target and folder in, path of the link out. The failure tests call the functions
 * directly, because one answers with a message to the user and the other with nothing but an empty
 * path.
 */
#include "modules/Fi_Module.h"

#include "platform/core/Errors.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Fi_Module;

namespace {

// Gives each test a fresh folder with one book, an empty package folder and its own dialog
// recorder, so messages counted in one test cannot come from another.
class Aliases : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FileTree::write(books.path(), {{"Book.pdf", "%PDF-1.4 book"}}));
        target = books.filePath("Book.pdf");
    }
    QTemporaryDir books, package;
    QString target;
    ScriptedDialogs dialogs;
};

// Both kinds of alias, made the same way; returns the path of the new alias
// (empty when none was made).
using MakeAlias = QString (*)(const QString& target, const QString& folder);
// The call only says whether it succeeded, so the new link is found as the one name that was not
// in the folder before.
QString bookmark(const QString& target, const QString& folder)
{
    // QDir::System makes the listing include links whose target is missing, which Qt otherwise
    // leaves out.
    const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    if (!mFiMod_MakeMacAlias(target, folder))
        return {};
    const QStringList after = QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : after)
        if (!before.contains(name))
            return QDir(folder).filePath(name);
    return {};
}
QString classicAlias(const QString& target, const QString& folder)
{
    return mFiMod_MakeAliasAt(target, folder);
}
const MakeAlias kBothKinds[] = {bookmark, classicAlias};

} // namespace

TEST_F(Aliases, AreLinksNamedAfterTheTarget)
{
    for (MakeAlias make : kBothKinds) {
        // A new folder for each kind, so that the second kind also starts at "Book.pdf" and not at
        // "Book_2.pdf".
        QTemporaryDir folder;
        const QString first = make(target, folder.path());
        const QString second = make(target, folder.path());
        EXPECT_EQ(first, folder.filePath("Book.pdf"));
        EXPECT_EQ(second, folder.filePath("Book_1.pdf"));
        for (const QString& alias : {first, second}) {
            EXPECT_TRUE(QFileInfo(alias).isSymLink());
            EXPECT_EQ(QFileInfo(alias).symLinkTarget(), target);
            QFile file(alias);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Opening the link opens the target, so this reads the book's own bytes.
            EXPECT_EQ(file.readAll(), QByteArray("%PDF-1.4 book"));
        }
    }
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(Aliases, BrokenWhenTheTargetGoes)
{
    const QString alias = mFiMod_MakeAliasAt(target, package.path());
    ASSERT_TRUE(QFile::remove(target));
    // QFileInfo::exists() follows the link and isSymLink() does not; a link without a target is
    // therefore a link that does not exist.
    const QFileInfo info(alias);
    EXPECT_TRUE(info.isSymLink());
    EXPECT_FALSE(info.exists());
    // A broken alias still holds its name.
    EXPECT_EQ(mFiMod_GetUniqueFileName(QStringLiteral("Book.pdf"), package.path()), QStringLiteral("Book_1.pdf"));
}

TEST_F(Aliases, BookmarkFailureIsShown)
{
    EXPECT_FALSE(mFiMod_MakeMacAlias(books.filePath("Missing.pdf"), package.path()));
    // The target is fine here and the folder is missing, which gives the second of the two
    // messages.
    EXPECT_FALSE(mFiMod_MakeMacAlias(target, package.filePath("no such folder")));
    ASSERT_EQ(dialogs.messages.size(), 2);
    EXPECT_EQ(dialogs.messages.at(0), QStringLiteral("Failed: \"%1\" does not exist.").arg(books.filePath("Missing.pdf")));
    EXPECT_TRUE(dialogs.messages.at(1).startsWith(QStringLiteral("Failed: Cannot create \"")));
    EXPECT_TRUE(QDir(package.path()).isEmpty());
}

// The same two failures as for the bookmark, but the caller learns of them only from the empty
// path; the dialog log has to stay empty.
TEST_F(Aliases, ClassicAliasFailsSilently)
{
    EXPECT_EQ(mFiMod_MakeAliasAt(books.filePath("Missing.pdf"), package.path()), QString());
    EXPECT_EQ(mFiMod_MakeAliasAt(target, package.filePath("no such folder")), QString());
    EXPECT_TRUE(dialogs.log.isEmpty());
    EXPECT_TRUE(QDir(package.path()).isEmpty());
}

// A path that is not given at all is an error of the caller and throws, unlike a path that leads
// nowhere.
TEST_F(Aliases, MissingArgumentsAreErrors)
{
    EXPECT_THROW(mFiMod_MakeMacAlias(QString(), package.path()), NilObjectError);
    EXPECT_THROW(mFiMod_MakeMacAlias(target, QString()), NilObjectError);
    EXPECT_THROW(mFiMod_MakeAliasAt(QString(), package.path()), NilObjectError);
    EXPECT_THROW(mFiMod_MakeAliasAt(target, QString()), NilObjectError);
}
