/*
 * Checks how a library folder becomes rows in a tree, how folder rows open and close, how a search
 * moves the selection, and which packages a path stands for. Each test lays out real folders,
 * files and links under a temporary home, then calls build() and reads the rows back as text.
 * Folder contents are read at expand() and dropped at collapse(), so a change on disk shows only
 * after one of these calls or a new build. The static packagesToOpen() works on the disk alone and
 * needs no build.
 */
#include "mainwindow/LibraryFileList.h"

#include "support/core/TempHome.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class LibraryFileListTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkpath(library())); }

    QString library() const { return home.path() + QStringLiteral("/Library"); }
    // Makes missing parents too: "Annex/Inner" gives both folders. EXPECT is used because ASSERT
    // cannot stand in a function that returns a value.
    QString makeFolder(const QString& relative) const
    {
        const QString path = library() + QLatin1Char('/') + relative;
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    // Leaves an empty file. Its folder has to exist already, since opening a file does not create
    // one.
    QString makeFile(const QString& relative) const
    {
        const QString path = library() + QLatin1Char('/') + relative;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
    // Rows in display order, with two blanks before a row that has a parent. The indent is the
    // same at every depth.
    QStringList texts() const
    {
        QStringList all;
        for (QTreeWidgetItem* row : files.rows())
            all << QString(row->parent() ? QStringLiteral("  ") : QString()) + row->text(0);
        return all;
    }
    // Finds the first row with this text among those now in the tree. It gives nullptr for a name
    // inside a closed folder, so callers that use the result directly must name a listed row.
    QTreeWidgetItem* rowNamed(const QString& name) const
    {
        for (QTreeWidgetItem* row : files.rows())
            if (row->text(0) == name)
                return row;
        return nullptr;
    }

    // The order matters: `files` is given the address of `tree`, so the tree is built before it
    // and destroyed after it.
    TempHome home;
    QTreeWidget tree;
    LibraryFileList files{&tree};
};

} // namespace

TEST_F(LibraryFileListTest, ListsByLeadingNumberThenNameWithFoldersAmongPackages)
{
    // Numbers compare by value, so 2 comes before 10, and equal numbers fall back to the name.
    // Names without a number land after 10 and before 2000000.
    for (const char* name : {"Z.pkg", "10 A.pkg", "2 B.pkg", "2 A.pkg", "0 Intro.pkg", "2000000 X.pkg"})
        makeFolder(QString::fromUtf8(name));
    makeFolder(QStringLiteral("Annex"));
    makeFile(QStringLiteral(".hidden"));
    makeFolder(QStringLiteral(".Hidden folder"));
    files.build(library());
    EXPECT_EQ(texts(), (QStringList{"0 Intro.pkg", "2 A.pkg", "2 B.pkg", "10 A.pkg", "Annex", "Z.pkg",
                                    "2000000 X.pkg"}));
    EXPECT_EQ(LibraryFileList::rowPath(rowNamed("Annex")), library() + "/Annex");
}

TEST_F(LibraryFileListTest, OnlyPlainFoldersExpandAndLinksStayPlainRows)
{
    makeFolder("Annex/Inner");
    makeFolder("Book.pkg");
    // ".pkg" in the middle of the name does not make this row a package: it expands like a plain
    // folder.
    makeFolder("Old.pkg.bak");
    makeFile("notes.txt");
    ASSERT_TRUE(QFile::link(library() + "/Annex", library() + "/Link to annex"));
    files.build(library());
    const auto expandable = [&](const char* name) {
        return rowNamed(name)->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    };
    EXPECT_TRUE(expandable("Annex"));
    EXPECT_TRUE(expandable("Old.pkg.bak"));
    EXPECT_FALSE(expandable("Book.pkg"));
    EXPECT_FALSE(expandable("notes.txt"));
    EXPECT_FALSE(expandable("Link to annex"));
}

TEST_F(LibraryFileListTest, ExpandingShowsTheFolderAsItIsNowAndCollapsingDropsIt)
{
    makeFolder("Annex/3 C.pkg");
    makeFolder("Annex/1 A.pkg");
    makeFolder("B.pkg");
    files.build(library());
    files.expand(rowNamed("Annex"));
    EXPECT_EQ(texts(), (QStringList{"Annex", "  1 A.pkg", "  3 C.pkg", "B.pkg"}));

    files.collapse(rowNamed("Annex"));
    // Added while the folder is closed, so it must be missing from the next list and appear only
    // once the folder is expanded again.
    makeFolder("Annex/2 B.pkg");
    EXPECT_EQ(texts(), (QStringList{"Annex", "B.pkg"}));
    files.expand(rowNamed("Annex"));
    EXPECT_EQ(texts(), (QStringList{"Annex", "  1 A.pkg", "  2 B.pkg", "  3 C.pkg", "B.pkg"}));
}

TEST_F(LibraryFileListTest, EmptyLibraryGivesEmptyList)
{
    files.build(library());
    EXPECT_TRUE(files.rows().isEmpty());
}

TEST_F(LibraryFileListTest, SearchWrapsRoundToTheSelectedRowAndFoldsAccents)
{
    for (const char* name : {"1 Éléments.pkg", "2 Grammar.pkg", "3 Zoology.pkg", "4 Elements bis.pkg"})
        makeFolder(QString::fromUtf8(name));
    makeFolder("Annex/Hidden match.pkg");
    files.build(library());
    // An empty string stands for no selection, which lets the loop compare before and after
    // without a null check.
    const auto selected = [&] { return files.selectedRow() ? files.selectedRow()->text(0) : QString(); };

    struct Case {
        const char* selectedBefore; // nullptr: no selection
        const char* text;
        const char* selectedAfter;  // nullptr: nothing found, selection unchanged
    };
    // The search starts below the selected row and comes to that row last. From "1 Éléments" it
    // therefore reaches row 4 before row 1, while "zoo" comes back to the selected row.
    const Case cases[] = {
        {nullptr, "elements", "1 Éléments.pkg"},
        {"1 Éléments.pkg", "ÉLÉMENTS", "4 Elements bis.pkg"},
        {"4 Elements bis.pkg", "elements", "1 Éléments.pkg"},       // second pass from the top
        {"3 Zoology.pkg", "gramm", "2 Grammar.pkg"},
        {"3 Zoology.pkg", "zoo", "3 Zoology.pkg"},                  // the selected row itself
        {"2 Grammar.pkg", "Hidden match", nullptr},                 // inside a collapsed folder
    };
    for (const Case& c : cases) {
        tree.clearSelection();
        if (c.selectedBefore)
            tree.setCurrentItem(rowNamed(QString::fromUtf8(c.selectedBefore)));
        const QString before = selected();
        const bool found = files.selectNextMatch(QString::fromUtf8(c.text));
        EXPECT_EQ(found, c.selectedAfter != nullptr) << c.text;
        EXPECT_EQ(selected(), c.selectedAfter ? QString::fromUtf8(c.selectedAfter) : before) << c.text;
    }
}

TEST_F(LibraryFileListTest, PackagesToOpenFollowLinksAndStayInTheFolder)
{
    const QString shelf = makeFolder("Shelf");
    makeFolder("Shelf/B.pkg");
    makeFolder("Shelf/a.PKG");
    makeFolder("Shelf/Sub/Deep.pkg");
    makeFile("Shelf/readme.txt");
    const QString elsewhere = makeFolder("Elsewhere/Far.pkg");
    // The link's own name has no ".pkg". It counts because of its target, and the target's path is
    // what is returned.
    ASSERT_TRUE(QFile::link(elsewhere, shelf + "/Link"));
    ASSERT_TRUE(QFile::link(shelf, library() + "/Shelf link"));
    makeFolder("Old.pkg.bak");

    const QStringList expected{library() + "/Elsewhere/Far.pkg", shelf + "/B.pkg", shelf + "/a.PKG"};
    QStringList got = LibraryFileList::packagesToOpen(shelf);
    // Both lists are sorted because the order of the result is not part of this check.
    got.sort(Qt::CaseInsensitive);
    QStringList want = expected;
    want.sort(Qt::CaseInsensitive);
    EXPECT_EQ(got, want);
    EXPECT_EQ(LibraryFileList::packagesToOpen(library() + "/Shelf link").size(), 3);
    // Here the folder with ".pkg" inside its name stands for itself, although the list shows it as
    // an expandable folder.
    EXPECT_EQ(LibraryFileList::packagesToOpen(library() + "/Old.pkg.bak"),
              QStringList{library() + "/Old.pkg.bak"});
    EXPECT_TRUE(LibraryFileList::packagesToOpen(shelf + "/readme.txt").isEmpty());
    // Deep.pkg is found when its own folder is asked for, but was not among the packages of Shelf:
    // the look-up goes one level down.
    EXPECT_TRUE(LibraryFileList::packagesToOpen(shelf + "/Sub").size() == 1);
}
