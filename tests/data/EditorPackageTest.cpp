// New data packages made in the library, the names they may take, and the
// parts of an existing package.
#include "data/EditorPackage.h"
#include "data/EditorPageTable.h"
#include "support/core/FileSizeLimit.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Makes packages with EditorPackage::create in a library folder and compares the whole folder tree
// with what it should be. create returns an empty string on success and the problem otherwise, and
// it is held to all or nothing: after a refusal the library and the caller's table must be as
// before. The names it accepts are also checked on their own through nameProblem. Reading an
// existing package back goes through open, which must find the same parts that create reported.
class EditorPackageTest : public ::testing::Test {
protected:
    EditorPackageTest()
    {
        library = temp.filePath(QStringLiteral("ActiveData"));
        QDir().mkpath(library);
        // Named differently from the data the tests make, and with a second dot, so the link shows
        // whether it keeps the full file name of the PDF. It lies beside the library, not in it.
        pdf = temp.filePath(QStringLiteral("Annales.1907.pdf"));
        EXPECT_TRUE(PdfFixture::write(pdf, 3));
    }
    QString inLibrary(const QString& name) const { return QDir(library).filePath(name); }

    QTemporaryDir temp;
    QString library;
    QString pdf;
    // Both are filled by create through its last two arguments, so their state after a refusal is
    // part of what is tested.
    EditorPageTable table;
    EditorPackage::Package made;
};

} // namespace

TEST_F(EditorPackageTest, ANewDataIsAPackageWithALinkToThePdfAndOneRowPerPage)
{
    // The leading blank is deliberate: it is kept in the folder name, not trimmed.
    ASSERT_EQ(EditorPackage::create(library, QStringLiteral(" Annales 1907"), pdf, made, table), QString());

    const QString package = inLibrary(QStringLiteral(" Annales 1907.pkg"));
    EXPECT_EQ(made.folder, package);
    EXPECT_EQ(made.dataFile, package + QStringLiteral("/Data.txt"));
    // The path of the PDF itself, not of the link inside the package.
    EXPECT_EQ(made.pdf, pdf);
    // The link, and Data.txt as a save would write the empty rows.
    EXPECT_EQ(FileTree::read(library),
              (FileTree::Tree{{" Annales 1907.pkg/Annales.1907.pdf", "-> " + pdf.toUtf8()},
                              {" Annales 1907.pkg/Data.txt", "\t\n\t\n\t\n"}}));
    EXPECT_EQ(table.rowCount(), 3);
    // PDF pages count from one and rows from zero, so row 2 shows "3".
    EXPECT_EQ(table.text(2, 0), QStringLiteral("3"));
    EXPECT_EQ(table.contents(2), QString());

    // Opening it finds the same parts.
    const EditorPackage::Package opened = EditorPackage::open(package);
    EXPECT_EQ(opened.dataFile, made.dataFile);
    // open follows the link, so it reports the same path that create was given.
    EXPECT_EQ(opened.pdf, pdf);
}

TEST_F(EditorPackageTest, ADataThatCannotBeWrittenLeavesNoPackageBehind)
{
    ASSERT_TRUE(FileTree::write(library, {{"Annales", FileTree::kFolder}}));
    const FileTree::Tree before = FileTree::read(library);
    {
        // Data.txt for three empty rows takes six bytes, more than the limit lets through. The
        // block ends the limit before the library is read back.
        const FileSizeLimit fullDisk(2);
        EXPECT_NE(EditorPackage::create(library, QStringLiteral("Annales"), pdf, made, table), QString());
    }
    EXPECT_EQ(FileTree::read(library), before) << "the folder taken over is given back, empty";
    // The table and the result are still blank: they may be filled only when the package is really
    // there.
    EXPECT_EQ(table.rowCount(), 0);
    EXPECT_EQ(made.folder, QString());
}

TEST_F(EditorPackageTest, NamesThatCannotNameADataAreRefused)
{
    // Blank names, the two dot names, names with a separator, which would lead into another
    // folder, and one with a NUL, at which system calls would cut the path short.
    const QStringList refused{QString(), QStringLiteral("   "), QStringLiteral("\t"), QStringLiteral("."),
                              QStringLiteral(".."), QStringLiteral("a/b"), QStringLiteral("/"),
                              QStringLiteral("a") + QChar(0) + QStringLiteral("b")};
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NE(EditorPackage::nameProblem(name), QString());
        // create refuses these by itself, so a caller that did not ask nameProblem first makes
        // nothing either.
        EXPECT_NE(EditorPackage::create(library, name, pdf, made, table), QString());
    }
    EXPECT_EQ(FileTree::read(library), FileTree::Tree{});
    // Looks beside the library too, where a name such as ".." or "a/b" could have put something.
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"ActiveData", "Annales.1907.pdf"}));
    EXPECT_EQ(table.rowCount(), 0);

    // Close neighbours of the refused names that are fine: three dots, a leading blank before
    // other text, a PDF suffix, and letters outside ASCII with a comma.
    for (const QString& name : {QStringLiteral("..."), QStringLiteral(" lead"), QStringLiteral("a.pdf"),
                                QStringLiteral("Œuvres, t. 2")})
        EXPECT_EQ(EditorPackage::nameProblem(name), QString()) << name.toStdString();
}

TEST_F(EditorPackageTest, ANameAlreadyTakenInTheLibraryIsRefusedAndNothingIsTouched)
{
    const FileTree::Tree before{
        {"Kept.pkg/Data.txt", "i\tx\n"},        // an existing package
        {"Old/Data.txt", "\t\n"},               // a data folder not yet renamed
        {"Group/Inner.pkg/Data.txt", "\t\n"},   // a user's grouping folder
        {"Plain", "a file"},
        {"Dangling.pkg", "-> /nowhere"},
    };
    ASSERT_TRUE(FileTree::write(library, before));
    // "Kept" and "Old" hold a Data.txt directly, and "Dangling" is taken by a link, so these get
    // the message about the same name. "Group" and "Plain" are in the way without being data and
    // get another one. The link needs care: QFileInfo::exists follows links and answers false when
    // the target is gone.
    const struct {
        const char* name;
        bool sameName;
    } cases[] = {{"Kept", true}, {"Old", true}, {"Dangling", true}, {"Group", false}, {"Plain", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString problem = EditorPackage::create(library, QString::fromUtf8(c.name), pdf, made, table);
        EXPECT_NE(problem, QString());
        EXPECT_EQ(problem == EditorPackage::sameNameMessage(), c.sameName);
    }
    EXPECT_EQ(FileTree::read(library), before);
    EXPECT_EQ(table.rowCount(), 0);
}

TEST_F(EditorPackageTest, AnEmptyFolderOfThatNameIsTakenOver)
{
    ASSERT_TRUE(FileTree::write(library, {{"Annales", FileTree::kFolder}}));
    ASSERT_EQ(EditorPackage::create(library, QStringLiteral("Annales"), pdf, made, table), QString());
    // The folder "Annales" is gone from the tree: it was turned into the package, not left beside
    // it.
    EXPECT_EQ(FileTree::read(library), (FileTree::Tree{{"Annales.pkg/Annales.1907.pdf", "-> " + pdf.toUtf8()},
                                                       {"Annales.pkg/Data.txt", "\t\n\t\n\t\n"}}));
}

TEST_F(EditorPackageTest, AFileThatIsNoPdfMakesNoPackage)
{
    // The suffix is right but the content is not, so a check of the name alone would let it
    // through. The second file of the loop does not exist at all.
    const QString notPdf = temp.filePath(QStringLiteral("notes.pdf"));
    ASSERT_TRUE(FileTree::write(temp.path(), {{"notes.pdf", "plain text"}}));
    ASSERT_TRUE(FileTree::write(library, {{"Notes", FileTree::kFolder}}));
    // Two rows beforehand, so that a table left alone can be told from one that was emptied or
    // filled from the file.
    table.resetToPages(2);
    for (const QString& file : {notPdf, temp.filePath("gone.pdf")}) {
        SCOPED_TRACE(file.toStdString());
        // The message has to name the file, so that the user knows which one was refused.
        EXPECT_TRUE(EditorPackage::create(library, QStringLiteral("Notes"), file, made, table).contains(file));
        EXPECT_EQ(FileTree::read(library), (FileTree::Tree{{"Notes", FileTree::kFolder}}))
            << "the empty folder taken over is given back";
        EXPECT_EQ(table.rowCount(), 2);
    }
}

TEST_F(EditorPackageTest, OpeningTakesTheLastPdfInNameOrderWhateverTheCaseOfItsExtension)
{
    // The target is never created: open reports where the link leads even when nothing is there.
    const QString target = temp.filePath(QStringLiteral("linked.pdf"));
    // "b.PDF" must win over "a.pdf", which it can only do if the extension is compared without
    // case. "c.txt" comes later but is no PDF, and "._z.pdf" has the suffix but must be passed
    // over as a hidden file.
    ASSERT_TRUE(FileTree::write(library, {{"Two.pkg/Data.txt", "\t\n"},
                                          {"Two.pkg/a.pdf", "%PDF"},
                                          {"Two.pkg/b.PDF", "-> " + target.toUtf8()},
                                          {"Two.pkg/c.txt", "no"},
                                          {"Two.pkg/._z.pdf", "resource fork"},
                                          {"None.pkg/Data.txt", "\t\n"}}));
    EXPECT_EQ(EditorPackage::open(inLibrary(QStringLiteral("Two.pkg"))).pdf, target);
    // A package without a PDF still opens, with an empty path.
    EXPECT_EQ(EditorPackage::open(inLibrary(QStringLiteral("None.pkg"))).pdf, QString());
}
