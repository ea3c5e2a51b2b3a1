/*
 * Exercises the operations that change the PDF entry of a package: linking, turning an alias into
 * a copy and back, and removal. A test takes a row from a new inventory, hands it to an operation
 * that works on both the disk and the row, and checks the two afterwards. A row is a snapshot, so
 * tests that need a stale one take it first and alter the disk later. After a failure the library
 * tree must be as it was, while the row carries the failed state and its message.
 */
#include "data/BookPdfEntry.h"
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageInventory.h"
#include "data/PackageOperations.h"
#include "data/PdfNameTable.h"
#include "platform/core/Errors.h"
#include "platform/core/ScriptedDialogs.h"
#include "support/core/FullDisk.h"
#include "support/core/PackageLibrary.h"
#include "support/core/PlainUserRights.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <tuple>

#include <gtest/gtest.h>

using namespace PackageOperations;
using Kind = PackageRow::Kind;
using State = PackageRow::State;

namespace {

// GoogleTest builds a new fixture object for each test, so the tests share no files. home must
// stay declared before lib, which is built from it: members are built in the order of declaration
// and destroyed in reverse.
class PackageOperationsTest : public ::testing::Test {
protected:
    // Builds the inventory anew on each call and returns a copy, so the row shows the disk at that
    // moment and does not follow later changes. If the name is missing, it records a failure and
    // returns a default row, and the test goes on.
    PackageRow row(const QString& name) const
    {
        for (const PackageRow& r : PackageInventory::build(lib.library()))
            if (r.name == name)
                return r;
        ADD_FAILURE() << "no row " << name.toStdString();
        return {};
    }
    // Empty for anything that is no link, so a match with a path also proves that the entry is a
    // link.
    QString linkTarget(const QString& path) const { return QFileInfo(path).symLinkTarget(); }
    QByteArray contents(const QString& path) const
    {
        // The marker keeps a file that cannot be opened apart from an empty one.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
    }
    QStringList entries(const QString& folder) const
    {
        // Without System, Qt leaves out links whose target is missing, and a broken alias left
        // behind would go unseen.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    TempHome home;
    PackageLibrary lib{home};
    ScriptedDialogs dialogs;
};

} // namespace

// --- Linking -----------------------------------------------------------------

TEST_F(PackageOperationsTest, RelinkingByNameReplacesTheUnlinkedAliasAndLinksAPackageWithoutPdf)
{
    const QString found = lib.home.path() + QStringLiteral("/Found");
    ASSERT_TRUE(lib.writePdf(found + "/sub/Broken.pdf"));
    ASSERT_TRUE(lib.writePdf(found + "/EMPTY.PDF"));
    CaseInsensitiveDictionary table;
    PdfNameTable::fill(table, found);

    PackageRow broken = row("Broken.pkg");
    EXPECT_EQ(relinkByName(broken, table), Outcome::Done);
    EXPECT_EQ(entries(lib.package("Broken.pkg")), (QStringList{"Broken.pdf", "Data.txt"})) << "no numbered link left";
    EXPECT_EQ(linkTarget(lib.package("Broken.pkg/Broken.pdf")), found + "/sub/Broken.pdf");
    EXPECT_EQ(broken.kind, Kind::Alias);
    EXPECT_EQ(broken.state, State::Linked);
    EXPECT_EQ(broken.pdfName, "Broken.pdf");
    EXPECT_EQ(broken.entry, lib.package("Broken.pkg/Broken.pdf"));
    EXPECT_EQ(broken.original, found + "/sub/Broken.pdf");

    PackageRow empty = row("Empty.pkg");
    // A package without a PDF has no PDF name to search by, so the name comes from the package:
    // Empty.pkg gives Empty.pdf. The table finds EMPTY.PDF for it, and the link takes the spelling
    // of the found file.
    EXPECT_EQ(expectedPdfName(empty), "Empty.pdf");
    EXPECT_EQ(relinkByName(empty, table), Outcome::Done) << "names match regardless of case";
    EXPECT_EQ(linkTarget(lib.package("Empty.pkg/EMPTY.PDF")), found + "/EMPTY.PDF");
    EXPECT_EQ(empty.state, State::Linked);
    EXPECT_EQ(empty.entry, lib.package("Empty.pkg/EMPTY.PDF"));
    EXPECT_TRUE(dialogs.log.isEmpty());
}

TEST_F(PackageOperationsTest, RelinkingPassesOverANameTheTableLacks)
{
    CaseInsensitiveDictionary table;
    table.setValue("Other.pdf", lib.book("Linked.pdf"));
    const FileTree::Tree before = lib.libraryTree();
    PackageRow broken = row("Broken.pkg");
    // Kept to show that Passed, unlike Failed, leaves no state or message in the row.
    const PackageRow was = broken;
    EXPECT_EQ(relinkByName(broken, table), Outcome::Passed);
    EXPECT_EQ(broken, was);
    EXPECT_EQ(lib.libraryTree(), before);
}

TEST_F(PackageOperationsTest, AFailedLinkLeavesThePackageAsItWasAndCanBeTriedAgain)
{
    // The original found by name is gone by the time the link is made.
    CaseInsensitiveDictionary table;
    table.setValue("Broken.pdf", lib.book("Broken.pdf"));
    ASSERT_TRUE(QFile::rename(lib.book("Broken.pdf"), lib.home.path() + "/aside.pdf"));
    const FileTree::Tree before = lib.libraryTree();

    PackageRow broken = row("Broken.pkg");
    PackageRow empty = row("Empty.pkg");
    EXPECT_EQ(relinkByName(broken, table), Outcome::Failed);
    // The caller of linkTo chooses the state for a failure, here LinkFailed, whereas relinkByName
    // ends in LinkedFailed. These are two separate values.
    EXPECT_EQ(linkTo(empty, lib.book("Broken.pdf"), State::LinkFailed), Outcome::Failed);
    EXPECT_EQ(lib.libraryTree(), before) << "the unlinked alias is still there";
    EXPECT_EQ(broken.kind, Kind::Alias);
    EXPECT_EQ(broken.state, State::LinkedFailed);
    EXPECT_EQ(empty.kind, Kind::None);
    EXPECT_EQ(empty.state, State::LinkFailed);
    EXPECT_FALSE(broken.problem.isEmpty());
    // The operations show nothing: the row says what the user is to be told.
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(broken.notice, "Failed: " + broken.problem);
    EXPECT_EQ(empty.notice, "Failed: " + empty.problem);

    // A failed state must not shut a row out of another try. The same broken row is used again
    // below, without a new inventory.
    EXPECT_TRUE(takesLinking(broken));
    EXPECT_TRUE(takesLinking(empty));
    ASSERT_TRUE(QFile::rename(lib.home.path() + "/aside.pdf", lib.book("Broken.pdf")));
    EXPECT_EQ(relinkByName(broken, table), Outcome::Done);
    EXPECT_EQ(broken.state, State::Linked);
    EXPECT_TRUE(broken.problem.isEmpty());
}

TEST_F(PackageOperationsTest, LinkingAChosenPdfNamesTheLinkAfterIt)
{
    PackageRow broken = row("Broken.pkg");
    // The old alias Broken.pdf has to go even though the new link does not need its name, or the
    // package would hold two PDF entries.
    EXPECT_EQ(linkTo(broken, lib.book("Linked.pdf"), State::LinkFailed), Outcome::Done);
    EXPECT_EQ(entries(lib.package("Broken.pkg")), (QStringList{"Data.txt", "Linked.pdf"}));
    EXPECT_EQ(broken.pdfName, "Linked.pdf");
    EXPECT_EQ(broken.state, State::Linked);
    EXPECT_EQ(QFileInfo::exists(lib.book("Linked.pdf")), true);
    EXPECT_EQ(workingName("Book.PKG"), "Book");
    // Just the last ending is taken off, so the inner .pkg stays.
    EXPECT_EQ(workingName("a.pkg.b.pkg"), "a.pkg.b");
}

TEST_F(PackageOperationsTest, APackageThatIsNoLongerAFolderIsNotTouched)
{
    // Taken while Empty.pkg is still a folder, so the operation gets a row that the disk no longer
    // bears out.
    PackageRow empty = row("Empty.pkg");
    ASSERT_TRUE(QDir(lib.package("Empty.pkg")).removeRecursively());
    ASSERT_TRUE(FileTree::write(lib.library(), {{"Empty.pkg", "now a file"}}));
    EXPECT_EQ(linkTo(empty, lib.book("Linked.pdf"), State::LinkFailed), Outcome::Failed);
    EXPECT_EQ(contents(lib.package("Empty.pkg")), "now a file");
    EXPECT_EQ(empty.state, State::LinkFailed);
}

TEST_F(PackageOperationsTest, NothingActsOnAnEntryOutsideTheRowsOwnPackage)
{
    // Makes a new row for each call, since a failed operation writes its state into the row. The
    // entry still lies in Copy.pkg while the row names Empty.pkg as its package; acting on it
    // would change one package on behalf of another.
    const auto misplaced = [&] {
        PackageRow copy = row("Copy.pkg");
        copy.package = lib.package("Empty.pkg");   // the copy lies in another package
        return copy;
    };
    const FileTree::Tree before = lib.libraryTree();
    PackageRow copy = misplaced();
    EXPECT_EQ(removeEntry(copy), Outcome::Failed);
    copy = misplaced();
    EXPECT_EQ(copyToAlias(copy, lib.book("Linked.pdf"), lib.home.desktop()), Outcome::Failed);
    EXPECT_EQ(lib.libraryTree(), before);
}

// --- Alias to copy and copy to alias --------------------------------------------------

TEST_F(PackageOperationsTest, AliasToCopyPutsACopyOfTheOriginalInPlaceOfTheAlias)
{
    // Here the alias and its original have different names, unlike in Linked.pkg: Alias.pdf leads
    // to Broken.pdf, and the copy must be called Broken.pdf.
    ASSERT_TRUE(lib.add({{"Renamed.pkg/Data.txt", "1\tone\n"},
                         {"Renamed.pkg/Alias.pdf", "-> " + lib.book("Broken.pdf").toUtf8()}}));
    for (const char* name : {"Linked.pkg", "Renamed.pkg"}) {
        SCOPED_TRACE(name);
        PackageRow linked = row(name);
        const QString original = linked.original;
        const QString copyName = QFileInfo(original).fileName();
        EXPECT_EQ(aliasToCopy(linked), Outcome::Done);
        const QString copy = lib.package(QString(name) + u'/' + copyName);
        QStringList expected{copyName, "Data.txt"};
        // The entries are listed by name, so the expected list is sorted too: Data.txt comes after
        // Broken.pdf but before Linked.pdf.
        expected.sort();
        EXPECT_EQ(entries(lib.package(name)), expected);
        // Reading a file follows links, so equal contents alone would not tell a copy from an
        // alias.
        EXPECT_FALSE(QFileInfo(copy).isSymLink());
        EXPECT_EQ(contents(copy), contents(original));
        EXPECT_TRUE(QFileInfo::exists(original)) << "the original stays where it was";
        EXPECT_EQ(linked.kind, Kind::Copy);
        EXPECT_EQ(linked.state, State::Blank);
        EXPECT_EQ(linked.pdfName, copyName);
        EXPECT_EQ(linked.entry, copy);
        EXPECT_EQ(linked.original, original);
        EXPECT_FALSE(takesAliasToCopy(linked));
    }
}

TEST_F(PackageOperationsTest, AliasToCopyThatCannotCopyKeepsTheAlias)
{
    // The original has become a folder of that name: there is nothing to copy.
    PackageRow linked = row("Linked.pkg");
    // The row is taken first and still names the original as a file. A folder at that path passes
    // a mere check for existence, so the failure must show before the alias is given up.
    ASSERT_TRUE(QFile::remove(lib.book("Linked.pdf")));
    ASSERT_TRUE(QDir().mkpath(lib.book("Linked.pdf")));
    const FileTree::Tree before = lib.libraryTree();
    EXPECT_EQ(aliasToCopy(linked), Outcome::Failed);
    EXPECT_EQ(lib.libraryTree(), before);
    EXPECT_EQ(linked.kind, Kind::Alias);
    EXPECT_EQ(linked.state, State::CopyFailed);
    EXPECT_TRUE(takesAliasToCopy(linked));
}

TEST_F(PackageOperationsTest, AliasToCopyOnAFullDiskSaysSoAndKeepsTheAlias)
{
    // The disk takes the place of the package folder itself, so the copy runs out of room there
    // and not elsewhere in the home. It is filled only after the files are added, because they
    // need room as well.
    FullDisk disk(lib.package("Full.pkg"));
    SKIP_UNLESS_MOUNTED(disk);
    ASSERT_TRUE(lib.add({{"Full.pkg/Data.txt", "1\tone\n"},
                         {"Full.pkg/Linked.pdf", "-> " + lib.book("Linked.pdf").toUtf8()}}));
    disk.fill();
    PackageRow linked = row("Full.pkg");
    // Taken after the filling, so whatever that leaves in the folder is in both lists. A
    // difference would mean a partial copy left behind or a lost alias.
    const QStringList before = entries(lib.package("Full.pkg"));
    EXPECT_EQ(aliasToCopy(linked), Outcome::Failed);
    EXPECT_EQ(linked.state, State::CopyFailed);
    EXPECT_TRUE(linked.problem.contains(QStringLiteral("No space left on device"))) << linked.problem.toStdString();
    EXPECT_EQ(entries(lib.package("Full.pkg")), before);
}

TEST_F(PackageOperationsTest, CopyToAliasLinksThePackageAndMovesItsCopyToTheReceivingFolder)
{
    const QString receiving = makeReceivingFolder();
    EXPECT_EQ(receiving, lib.home.desktop() + "/Parvelonde-OriginalFile");
    // The original has the same name as the copy, so the link needs the very name that the copy
    // holds until it is moved out.
    ASSERT_TRUE(lib.writePdf(lib.book("Copy.pdf")));
    PackageRow copy = row("Copy.pkg");
    EXPECT_EQ(copyToAlias(copy, lib.book("Copy.pdf"), receiving), Outcome::Done);
    EXPECT_EQ(entries(lib.package("Copy.pkg")), (QStringList{"Copy.pdf", "Data.txt"}));
    EXPECT_EQ(linkTarget(lib.package("Copy.pkg/Copy.pdf")), lib.book("Copy.pdf"));
    EXPECT_EQ(contents(receiving + "/Copy.pdf"), "%PDF-1.4 copied book");
    EXPECT_EQ(copy.kind, Kind::Alias);
    EXPECT_EQ(copy.state, State::Linked);
    EXPECT_EQ(copy.entry, lib.package("Copy.pkg/Copy.pdf"));
    EXPECT_EQ(copy.original, lib.book("Copy.pdf"));
    // A receiving folder that exists is not used again; the second call makes one with _1 after
    // its name.
    EXPECT_EQ(makeReceivingFolder(), lib.home.desktop() + "/Parvelonde-OriginalFile_1");
}

TEST_F(PackageOperationsTest, CopiesMeetingInOneReceivingFolderKeepTheirOwnNames)
{
    ASSERT_TRUE(lib.add({{"One.pkg/Book.pdf", "first book"}, {"Two.pkg/Book.pdf", "second book"}}));
    const QString receiving = makeReceivingFolder();
    PackageRow one = row("One.pkg");
    PackageRow two = row("Two.pkg");
    EXPECT_EQ(copyToAlias(one, lib.book("Linked.pdf"), receiving), Outcome::Done);
    EXPECT_EQ(copyToAlias(two, lib.book("Linked.pdf"), receiving), Outcome::Done);
    // The two books differ in content, which shows that the second took a free name and did not
    // overwrite the first.
    EXPECT_EQ(FileTree::read(receiving), (FileTree::Tree{{"Book.pdf", "first book"}, {"Book_1.pdf", "second book"}}));
}

TEST_F(PackageOperationsTest, CopyToAliasThatFailsLeavesTheCopyInItsPackage)
{
    const QString receiving = makeReceivingFolder();
    const FileTree::Tree before = lib.libraryTree();
    struct Case {
        const char* why;
        QString chosen;
        QString receiving;
    };
    // In the last case the copy would be moved away and a link of the same name put in its place,
    // leading to itself, so the request must fail with the copy still there.
    const Case cases[] = {
        {"the chosen file is gone", lib.book("Missing.pdf"), receiving},
        {"the receiving folder is gone", lib.book("Linked.pdf"), receiving + "/gone"},
        {"the chosen file is the copy itself", lib.package("Copy.pkg/Copy.pdf"), receiving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        PackageRow copy = row("Copy.pkg");
        EXPECT_EQ(copyToAlias(copy, c.chosen, c.receiving), Outcome::Failed);
        EXPECT_EQ(lib.libraryTree(), before);
        EXPECT_EQ(copy.kind, Kind::Copy);
        EXPECT_EQ(copy.state, State::LinkedFailed);
        EXPECT_TRUE(takesCopyToAlias(copy));
    }
    // No round may leave a file here, not even a duplicate of the copy that is still in its
    // package.
    EXPECT_TRUE(entries(receiving).isEmpty());
}

TEST_F(PackageOperationsTest, NoReceivingFolderWhereTheDesktopIsAFile)
{
    ASSERT_TRUE(QDir(lib.home.desktop()).removeRecursively());
    ASSERT_TRUE(FileTree::write(lib.home.path(), {{"Desktop", "a file"}}));
    // No row is involved yet that could carry a message, so the failure comes as an exception and
    // not as an Outcome.
    EXPECT_THROW(makeReceivingFolder(), IOError);
}

// --- Removal -------------------------------------------------------------------------------

TEST_F(PackageOperationsTest, RemovalDeletesAnAliasAndTrashesACopy)
{
    // Broken.pkg is among them because removal has to work on the link itself, whether or not its
    // original exists.
    for (const char* name : {"Linked.pkg", "Broken.pkg", "Copy.pkg"}) {
        SCOPED_TRACE(name);
        PackageRow r = row(name);
        EXPECT_EQ(removeEntry(r), Outcome::Done);
        EXPECT_EQ(entries(lib.package(name)), QStringList{"Data.txt"});
        EXPECT_EQ(r.kind, Kind::None);
        EXPECT_EQ(r.state, State::Blank);
        EXPECT_EQ(r.pdfName, "");
        EXPECT_EQ(r.entry, "");
        EXPECT_EQ(r.original, "");
        EXPECT_EQ(removeEntry(r), Outcome::Passed) << "a second removal finds nothing to do";
    }
    EXPECT_TRUE(QFileInfo::exists(lib.book("Linked.pdf"))) << "an alias's original is not touched";
    EXPECT_EQ(contents(lib.trashFiles() + "/Copy.pdf"), "%PDF-1.4 copied book");
    EXPECT_EQ(entries(lib.trashFiles()), QStringList{"Copy.pdf"}) << "aliases are not kept";
}

TEST_F(PackageOperationsTest, RemovalRefusesAFolderAndKeepsACopyTheTrashCannotTake)
{
    // A folder whose name ends in .pdf is listed as a copy, so removal can meet one, and its
    // contents must survive.
    ASSERT_TRUE(lib.add({{"Odd.pkg/Folder.pdf/keep.txt", "kept"}}));
    // A file in the place of the trash folder makes trashing fail. The copy must then stay in its
    // package rather than be deleted for good.
    ASSERT_TRUE(FileTree::write(lib.home.data(), {{"Trash", "a file where the trash must be"}}));
    const FileTree::Tree before = lib.libraryTree();
    for (const char* name : {"Odd.pkg", "Copy.pkg"}) {
        SCOPED_TRACE(name);
        PackageRow r = row(name);
        EXPECT_EQ(r.kind, Kind::Copy);
        EXPECT_EQ(removeEntry(r), Outcome::Failed);
        EXPECT_EQ(r.kind, Kind::Copy);
        EXPECT_EQ(r.state, State::RemoveFailed);
        EXPECT_FALSE(r.problem.isEmpty());
    }
    EXPECT_EQ(lib.libraryTree(), before);
}

TEST_F(PackageOperationsTest, AReadOnlyPackageFolderLeavesEveryPackageAsItWas)
{
    const QStringList names{"Broken.pkg", "Copy.pkg", "Empty.pkg", "Linked.pkg"};
    const QString receiving = makeReceivingFolder();
    PackageRow broken = row("Broken.pkg"), copy = row("Copy.pkg"), empty = row("Empty.pkg"),
               linked = row("Linked.pkg");
    const FileTree::Tree before = lib.libraryTree();
    {
        PlainUserRights plain;   // the superuser would write into the folders all the same
        // With read and execute left, the folders can still be listed and their files reached, but
        // no name in them can be added, replaced or removed.
        for (const QString& name : names)
            QFile::setPermissions(lib.package(name), QFile::ReadOwner | QFile::ExeOwner);
        EXPECT_EQ(linkTo(broken, lib.book("Linked.pdf"), State::LinkFailed), Outcome::Failed);
        EXPECT_EQ(linkTo(empty, lib.book("Linked.pdf"), State::LinkFailed), Outcome::Failed);
        EXPECT_EQ(aliasToCopy(linked), Outcome::Failed);
        EXPECT_EQ(copyToAlias(copy, lib.book("Linked.pdf"), receiving), Outcome::Failed);
        // A row of its own, because the failed removal would overwrite the CopyFailed state of
        // linked, which is checked at the end.
        PackageRow linkedAgain = row("Linked.pkg");
        EXPECT_EQ(removeEntry(linkedAgain), Outcome::Failed);
        for (const QString& name : names)
            QFile::setPermissions(lib.package(name), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    EXPECT_EQ(lib.libraryTree(), before);
    EXPECT_EQ(std::tuple(broken.kind, broken.state), std::tuple(Kind::Alias, State::LinkFailed));
    EXPECT_EQ(std::tuple(empty.kind, empty.state), std::tuple(Kind::None, State::LinkFailed));
    EXPECT_EQ(std::tuple(linked.kind, linked.state), std::tuple(Kind::Alias, State::CopyFailed));
    EXPECT_EQ(std::tuple(copy.kind, copy.state), std::tuple(Kind::Copy, State::LinkedFailed));
}

// --- What a row says after an operation ---------------------------------------------

TEST_F(PackageOperationsTest, AFileThatIsNoReadablePdfIsNeverLinkedTo)
{
    // Fake.pdf has the name and the first bytes of a PDF, which is not enough to be linked to.
    ASSERT_TRUE(FileTree::write(lib.books(), {{"Fake.pdf", "%PDF-1.4 but nothing more"}, {"notes", "plain text"}}));
    EXPECT_EQ(BookPdfEntry::examine(lib.book("Linked.pdf")).problem, "");
    const FileTree::Tree before = lib.libraryTree();
    for (const char* name : {"Fake.pdf", "notes", "Missing.pdf"}) {
        SCOPED_TRACE(name);
        const QString file = lib.book(name);
        EXPECT_TRUE(BookPdfEntry::examine(file).problem.contains(file));
        PackageRow empty = row("Empty.pkg");
        PackageRow copy = row("Copy.pkg");
        EXPECT_EQ(linkTo(empty, file, State::LinkFailed), Outcome::Failed);
        // Makes another folder on the desktop in each round. That lies outside the library, so the
        // tree comparison is not affected.
        EXPECT_EQ(copyToAlias(copy, file, makeReceivingFolder()), Outcome::Failed);
        EXPECT_EQ(lib.libraryTree(), before);
        EXPECT_EQ(empty.kind, Kind::None);
        EXPECT_EQ(copy.kind, Kind::Copy);
        EXPECT_TRUE(empty.problem.contains(file));
        EXPECT_EQ(empty.notice, "Failed: " + BookPdfEntry::examine(file).problem);
        EXPECT_EQ(copy.notice, "Failed: " + BookPdfEntry::examine(file).problem);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(PackageOperationsTest, ARowSaysWhatThePackageHoldsAfterTheOperation)
{
    PackageRow broken = row("Broken.pkg");
    PackageRow linked = row("Linked.pkg");
    // Meanwhile the packages gained a copy that comes after the PDF by name.
    ASSERT_TRUE(lib.add({{"Broken.pkg/Zed.pdf", "a copy"}, {"Linked.pkg/Zed.pdf", "a copy"}}));
    // The linking succeeds, yet the row ends up as a copy: of Linked.pdf and Zed.pdf, the later
    // name counts as the package's PDF. The outcome speaks of the operation, the row of what the
    // package now holds.
    EXPECT_EQ(linkTo(broken, lib.book("Linked.pdf"), State::LinkFailed), Outcome::Done);
    EXPECT_EQ(entries(lib.package("Broken.pkg")), (QStringList{"Data.txt", "Linked.pdf", "Zed.pdf"}));
    EXPECT_EQ(std::tuple(broken.kind, broken.state, broken.pdfName),
              std::tuple(Kind::Copy, State::Blank, QStringLiteral("Zed.pdf")));
    EXPECT_EQ(broken.entry, lib.package("Broken.pkg/Zed.pdf"));
    // The row still has Linked.pdf as its entry, so that alias is removed and Zed.pdf is left
    // alone.
    EXPECT_EQ(removeEntry(linked), Outcome::Done);
    EXPECT_EQ(std::tuple(linked.kind, linked.pdfName), std::tuple(Kind::Copy, QStringLiteral("Zed.pdf")));
    // A new inventory must give equal rows, so the way an operation updates a row has to agree
    // with the way the inventory reads a package.
    EXPECT_EQ(row("Broken.pkg"), broken);
    EXPECT_EQ(row("Linked.pkg"), linked);
}

TEST_F(PackageOperationsTest, LinksLeadToTheRealFileAndBearAVisiblePdfName)
{
    // Another package's alias, a link beside the book, and PDFs under names
    // that the package would not read as its PDF.
    const QString beside = lib.books() + "/Beside.pdf";
    ASSERT_TRUE(QFile::link(lib.book("Linked.pdf"), beside));
    for (const char* name : {".Hidden.pdf", "notes", "Book.pdf.bak"})
        ASSERT_TRUE(lib.writePdf(lib.book(name)));
    struct Case {
        QString chosen;
        QString entry;
        QString target;
    };
    // The link is named after the chosen path but leads to the file at its end: Beside.pdf gives
    // the name, Linked.pdf is the target. A leading dot is dropped, because hidden items do not
    // count as a package's PDF, and .pdf is added to a name that does not end in it, so
    // Book.pdf.bak becomes Book.pdf.bak.pdf.
    const Case cases[] = {
        {lib.package("Linked.pkg/Linked.pdf"), "Linked.pdf", lib.book("Linked.pdf")},
        {beside, "Beside.pdf", lib.book("Linked.pdf")},
        {lib.book(".Hidden.pdf"), "Hidden.pdf", lib.book(".Hidden.pdf")},
        {lib.book("notes"), "notes.pdf", lib.book("notes")},
        {lib.book("Book.pdf.bak"), "Book.pdf.bak.pdf", lib.book("Book.pdf.bak")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        PackageRow empty = row("Empty.pkg");
        ASSERT_EQ(linkTo(empty, c.chosen, State::LinkFailed), Outcome::Done);
        QStringList expected{"Data.txt", c.entry};
        expected.sort();
        EXPECT_EQ(entries(lib.package("Empty.pkg")), expected);
        EXPECT_EQ(linkTarget(lib.package("Empty.pkg/" + c.entry)), c.target);
        EXPECT_EQ(std::tuple(empty.kind, empty.state, empty.pdfName),
                  std::tuple(Kind::Alias, State::Linked, c.entry));
        // Takes the link away again, so that the next round starts with a package without a PDF.
        EXPECT_EQ(removeEntry(empty), Outcome::Done);
    }
}
