/*
 * Runs two folder walks over real files: one lists the packages of a library as rows, the other
 * fills a case-insensitive table of PDF names and their paths. A test makes a temporary home, lays
 * out folders, files and links in it, runs the walk and compares the result. The tree has to be
 * complete before the walk runs, because the result is a snapshot. The expected lists of names
 * also fix the order in which the walk meets the packages.
 */
#include "data/CaseInsensitiveDictionary.h"
#include "data/PackageInventory.h"
#include "data/PdfNameTable.h"
#include "support/core/PackageLibrary.h"
#include "support/core/PlainUserRights.h"

#include <QDir>
#include <QFileInfo>

#include <tuple>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using Kind = PackageRow::Kind;
using State = PackageRow::State;

namespace {

// Resolves links in the whole path, so an expected original still compares equal if the temporary
// home itself lies behind a link. Qt returns an empty string for a path that does not exist, so
// the file must be there.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

QStringList names(const QList<PackageRow>& rows)
{
    QStringList list;
    for (const PackageRow& row : rows)
        list.append(row.name);
    return list;
}

// Points into the given list, which must outlive the pointer and stay unchanged, so pass a named
// variable and not the direct result of a call. The first match wins, and null means that no row
// has exactly this name.
const PackageRow* rowNamed(const QList<PackageRow>& rows, const QString& name)
{
    for (const PackageRow& row : rows)
        if (row.name == name)
            return &row;
    return nullptr;
}

} // namespace

TEST(PackageInventory, ListsEveryKindAndStateWithItsPaths)
{
    TempHome home;
    PackageLibrary lib(home);
    const QList<PackageRow> rows = PackageInventory::build(lib.library());
    // Ends the test on a mismatch, because the loop below reads four rows by index.
    ASSERT_EQ(names(rows), (QStringList{"Broken.pkg", "Copy.pkg", "Empty.pkg", "Linked.pkg"}));

    struct Expected {
        Kind kind;
        State state;
        QString pdfName, original, entry;
    };
    // Stands in the order of the names above. The broken alias keeps its PDF name and entry; just
    // its original is empty.
    const Expected expected[] = {
        {Kind::Alias, State::Unlinked, "Broken.pdf", "", lib.package("Broken.pkg/Broken.pdf")},
        {Kind::Copy, State::Blank, "Copy.pdf", "", lib.package("Copy.pkg/Copy.pdf")},
        {Kind::None, State::Blank, "", "", ""},
        {Kind::Alias, State::Linked, "Linked.pdf", canonical(lib.book("Linked.pdf")),
         lib.package("Linked.pkg/Linked.pdf")},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name.toStdString());
        EXPECT_EQ(rows[i].kind, expected[i].kind);
        EXPECT_EQ(rows[i].state, expected[i].state);
        EXPECT_EQ(rows[i].pdfName, expected[i].pdfName);
        EXPECT_EQ(rows[i].original, expected[i].original);
        EXPECT_EQ(rows[i].entry, expected[i].entry);
        EXPECT_EQ(rows[i].folder, QString()) << "directly in the library";
        EXPECT_EQ(rows[i].package, lib.package(rows[i].name));
    }
}

TEST(PackageInventory, NamesTheFolderThatHoldsEachPackage)
{
    TempHome home;
    PackageLibrary lib(home);
    ASSERT_TRUE(lib.add({{"Greek/Iliad.pkg/Data.txt", "x"},
                         {"Greek/Old/Hesiod.pkg/Data.txt", "x"},
                         {"Latin/activedata/Cicero.pkg/Data.txt", "x"}}));
    const QList<PackageRow> rows = PackageInventory::build(lib.library());
    // The folder is the name of the nearest parent, not the path from the library:
    // Greek/Old/Hesiod.pkg gives "Old", not "Greek/Old".
    EXPECT_EQ(rowNamed(rows, "Iliad.pkg")->folder, "Greek");
    EXPECT_EQ(rowNamed(rows, "Hesiod.pkg")->folder, "Old");
    EXPECT_EQ(rowNamed(rows, "Cicero.pkg")->folder, "") << "any folder named ActiveData, in any case";
    EXPECT_EQ(rowNamed(rows, "Copy.pkg")->folder, "");
}

TEST(PackageInventory, TellsPackagesAndTheirPdfEntryApart)
{
    TempHome home;
    PackageLibrary lib(home);
    // Content that begins with "-> " asks for a link to the path after it instead of a file.
    const QByteArray toBook = "-> " + lib.book("Linked.pdf").toUtf8();
    const QByteArray toFolder = "-> " + lib.package("Greek").toUtf8();
    ASSERT_TRUE(lib.add({
        {"Upper.PKG/book.PDF", "%PDF"},                  // endings in any case
        {"Two.pkg/a.pdf", "%PDF a"},                     // the last candidate by name wins
        {"Two.pkg/b.pdf", toBook},
        {"Hidden.pkg/.secret.pdf", "%PDF"},              // hidden items are no candidates
        {"Hidden.pkg/notes.txt", "x"},
        {"Outer.pkg/Inner.pkg/Data.txt", "x"},           // never looked into
        {"Greek/Deep.pkg/Data.txt", "x"},
        {"LinkToGreek", toFolder},                       // a link to a folder is not walked
        {"Alias.pkg", toFolder},                         // a link named like a package is not listed
        {"Plain.pkg", "a file"},                         // a plain file counts as a package
        {".hidden/Shy.pkg/Data.txt", "x"},               // hidden folders are walked
    }));
    // Rows come in the order of the walk, not sorted by package name: Shy.pkg is first because
    // .hidden sorts first, and Deep.pkg stands between Empty.pkg and Hidden.pkg, where its folder
    // Greek falls.
    const QList<PackageRow> rows = PackageInventory::build(lib.library());
    EXPECT_EQ(names(rows), (QStringList{"Shy.pkg", "Broken.pkg", "Copy.pkg", "Empty.pkg", "Deep.pkg", "Hidden.pkg",
                                        "Linked.pkg", "Outer.pkg", "Plain.pkg", "Two.pkg", "Upper.PKG"}));
    EXPECT_EQ(rowNamed(rows, "Upper.PKG")->kind, Kind::Copy);
    EXPECT_EQ(rowNamed(rows, "Upper.PKG")->pdfName, "book.PDF");
    // Two.pkg holds the file a.pdf and the link b.pdf. The link comes last by name, so the row
    // describes an alias.
    EXPECT_EQ(rowNamed(rows, "Two.pkg")->kind, Kind::Alias);
    EXPECT_EQ(rowNamed(rows, "Two.pkg")->pdfName, "b.pdf");
    EXPECT_EQ(rowNamed(rows, "Hidden.pkg")->kind, Kind::None);
    EXPECT_EQ(rowNamed(rows, "Hidden.pkg")->pdfName, "");
    EXPECT_EQ(rowNamed(rows, "Plain.pkg")->kind, Kind::None);
}

TEST(PackageInventory, FollowsAliasChainsToTheirEnd)
{
    TempHome home;
    PackageLibrary lib(home);
    const QString middle = lib.home.path() + QStringLiteral("/middle.pdf");
    ASSERT_TRUE(QFile::link(lib.book("Linked.pdf"), middle));
    ASSERT_TRUE(lib.add({{"Chain.pkg/Chain.pdf", "-> " + middle.toUtf8()},
                         {"BrokenChain.pkg/Chain.pdf", "-> " + (lib.home.path() + "/dangling.pdf").toUtf8()}}));
    // The chain runs from Chain.pdf to dangling.pdf to nowhere.pdf. Its first step does exist, as
    // a link, so the state has to come from the end of the chain.
    ASSERT_TRUE(QFile::link(lib.home.path() + QStringLiteral("/nowhere.pdf"), lib.home.path() + "/dangling.pdf"));
    const QList<PackageRow> rows = PackageInventory::build(lib.library());
    EXPECT_EQ(rowNamed(rows, "Chain.pkg")->state, State::Linked);
    EXPECT_EQ(rowNamed(rows, "Chain.pkg")->original, canonical(lib.book("Linked.pdf")));
    EXPECT_EQ(rowNamed(rows, "BrokenChain.pkg")->state, State::Unlinked);
    EXPECT_EQ(rowNamed(rows, "BrokenChain.pkg")->original, "");
}

TEST(PackageInventory, AMissingOrEmptyLibraryGivesNoRows)
{
    TempHome home;
    EXPECT_TRUE(PackageInventory::build(home.activeData()).isEmpty());
    ASSERT_TRUE(QDir().mkpath(home.activeData()));
    EXPECT_TRUE(PackageInventory::build(home.activeData()).isEmpty());
}

TEST(PackageInventory, FollowsALibraryFolderThatIsALinkButNoLinkInsideIt)
{
    TempHome home;
    PackageLibrary lib(home);
    // Following ToGreek would list Iliad.pkg a second time, which the exact list of names below
    // would show.
    ASSERT_TRUE(lib.add({{"Greek/Iliad.pkg/Data.txt", "x"}, {"ToGreek", "-> " + lib.package("Greek").toUtf8()}}));
    // The library moved to another disk, a link left in its place.
    const QString moved = home.path() + QStringLiteral("/OtherDisk/Library");
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/OtherDisk")));
    ASSERT_TRUE(QDir().rename(lib.library(), moved));
    ASSERT_TRUE(QFile::link(moved, lib.library()));
    const QList<PackageRow> rows = PackageInventory::build(lib.library());
    ASSERT_EQ(names(rows), (QStringList{"Broken.pkg", "Copy.pkg", "Empty.pkg", "Iliad.pkg", "Linked.pkg"}));
    EXPECT_EQ(rowNamed(rows, "Copy.pkg")->folder, "") << "the library keeps its name";
    // Paths keep the place by which the library was asked for, not the one the link leads to.
    EXPECT_EQ(rowNamed(rows, "Copy.pkg")->package, lib.package("Copy.pkg"));
    EXPECT_EQ(rowNamed(rows, "Linked.pkg")->state, State::Linked);
}

TEST(PackageInventory, AnUnreadablePackageIsListedAsSuch)
{
    TempHome home;
    PackageLibrary lib(home);
    QList<PackageRow> rows;
    {
        PlainUserRights plain;   // the superuser would read the folder all the same
        // Without read permission the folder cannot be listed, and without execute permission
        // nothing in it can be reached.
        ASSERT_TRUE(QFile::setPermissions(lib.package("Linked.pkg"), QFile::WriteOwner));
        rows = PackageInventory::build(lib.library());
        // Given back so that the folder can be read and emptied again.
        QFile::setPermissions(lib.package("Linked.pkg"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const PackageRow* linked = rowNamed(rows, "Linked.pkg");
    ASSERT_TRUE(linked);
    EXPECT_EQ(std::tuple(linked->kind, linked->state, linked->pdfName),
              std::tuple(Kind::Error, State::Unreadable, QString()));
    EXPECT_EQ(linked->entry, "");
    EXPECT_TRUE(linked->problem.contains(lib.package("Linked.pkg")));
    // One unreadable package must not cost the others their rows.
    EXPECT_EQ(rowNamed(rows, "Copy.pkg")->kind, Kind::Copy);
}

TEST(PackageInventory, NamesThatAreNotUtf8AreSetApartAndNoColonNameIsReadAsAResource)
{
    TempHome home;
    PackageLibrary lib(home);
    // The path is needed as bytes, since the names added to it are not valid UTF-8: 0xE9 and 0xEB
    // would need continuation bytes after them, and 0xFF never occurs in UTF-8.
    const QByteArray library = QFile::encodeName(lib.library());
    // Made by their bytes: Qt's own calls would make names of valid UTF-8.
    for (const QByteArray& folder : {library + "/Caf\xe9.pkg", library + "/Sh\xeblf"})
        ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // A failed creat returns -1, on which close fails too, so one assertion covers both calls.
    for (const QByteArray& file : {library + "/Copy.pkg/\xff.pdf", library + "/Copy.pkg/\xff.txt"})
        ASSERT_EQ(::close(::creat(file.constData(), 0600)), 0);
    ASSERT_TRUE(lib.add({{":Colon.pkg/:Book.pdf", "a copy"}}));
    QStringList undecodable;
    const QList<PackageRow> rows = PackageInventory::build(lib.library(), &undecodable);
    // The bad bytes show as U+FFFD, and the paths are relative to the library. The folder without
    // a package ending is reported too, but the .txt file is not, as it could not be the package's
    // PDF.
    EXPECT_EQ(undecodable, (QStringList{"Caf\uFFFD.pkg", "Sh\uFFFDlf", "Copy.pkg/\uFFFD.pdf"}));
    ASSERT_TRUE(rowNamed(rows, "Copy.pkg"));
    // U+FFFD sorts after "C" by code point, so if the undecodable name were a candidate, it would
    // win as the last one.
    EXPECT_EQ(rowNamed(rows, "Copy.pkg")->pdfName, "Copy.pdf");
    const PackageRow* colon = rowNamed(rows, ":Colon.pkg");
    ASSERT_TRUE(colon);
    EXPECT_EQ(std::tuple(colon->kind, colon->pdfName), std::tuple(Kind::Copy, QStringLiteral(":Book.pdf")));
    EXPECT_EQ(colon->entry, lib.package(":Colon.pkg/:Book.pdf"));
    // Removed by their bytes as well: a name decoded to U+FFFD encodes to other bytes and would
    // not find the entry.
    for (const QByteArray& folder : {library + "/Caf\xe9.pkg", library + "/Sh\xeblf"})
        ::rmdir(folder.constData());
    for (const QByteArray& file : {library + "/Copy.pkg/\xff.pdf", library + "/Copy.pkg/\xff.txt"})
        ::unlink(file.constData());
}

TEST(PdfNameTable, HoldsEveryPdfBelowTheFolderByNameRegardlessOfCase)
{
    TempHome home;
    const QString root = home.path() + QStringLiteral("/Originals");
    ASSERT_TRUE(FileTree::write(root, {
                                          {"a/Book.pdf", "first"},
                                          {"b/book.PDF", "met later"},
                                          {"c/.Hidden.pdf", "hidden"},
                                          {"d/In.pkg/Packed.pdf", "inside a package"},
                                          {"e/notes.txt", "no pdf"},
                                          {"f/Folder.pdf/x.txt", "a folder is walked, not entered"},
                                      }));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a/Book.pdf"), root + QStringLiteral("/z-Alias.pdf")));
    CaseInsensitiveDictionary table;
    PdfNameTable::fill(table, root);
    // Both books share one key, and the path met later replaces the earlier one: first a/Book.pdf,
    // then b/book.PDF.
    EXPECT_EQ(table.value("BOOK.pdf"), root + "/b/book.PDF");
    EXPECT_EQ(table.value(".hidden.pdf"), root + "/c/.Hidden.pdf");
    EXPECT_EQ(table.value("Packed.pdf"), root + "/d/In.pkg/Packed.pdf");
    EXPECT_FALSE(table.hasKey("z-Alias.pdf")) << "an alias is never an original";
    EXPECT_FALSE(table.hasKey("Folder.pdf"));
    // The keys are those of Book, .Hidden and Packed, so hidden files and files inside packages
    // count.
    EXPECT_EQ(table.count(), 3);
}

TEST(PdfNameTable, FollowsAChosenFolderThatIsALinkButNoLinkBelowIt)
{
    TempHome home;
    const QString root = home.path() + QStringLiteral("/Originals");
    ASSERT_TRUE(FileTree::write(root, {{"Book.pdf", "x"}, {"sub/Other.pdf", "x"}}));
    ASSERT_TRUE(QFile::link(root, home.path() + QStringLiteral("/Chosen")));
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/sub"), root + QStringLiteral("/linked-sub")));
    CaseInsensitiveDictionary table;
    PdfNameTable::fill(table, home.path() + QStringLiteral("/Chosen"));
    // Paths start with the chosen folder as it was given, not with Originals, to which the link
    // leads.
    EXPECT_EQ(table.value("Book.pdf"), home.path() + "/Chosen/Book.pdf");
    EXPECT_EQ(table.value("Other.pdf"), home.path() + "/Chosen/sub/Other.pdf");
    EXPECT_EQ(table.count(), 2);
}
