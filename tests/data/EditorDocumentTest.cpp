// The data open in the editor: what counts as a change, when it is written,
// and what opening another data or forgetting this one leaves behind.
#include "data/EditorDocument.h"

#include "data/EditorPageTable.h"
#include "data/PackageReader.h"
#include "platform/core/Errors.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Drives EditorDocument against real files in temporary folders. The first tests fill the row
// table by hand and bind it to a path with attach; the later ones work on a package on disk, in
// the order locate, readRows, open, or through create. An edit made through rows() marks the
// document as changed and a write that succeeds clears the mark. A step that fails or is refused
// must leave the rows and paths held before it. What was saved is checked as raw bytes, so TABs
// and line ends count too.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    // The marker keeps a file that cannot be opened apart from an empty one, which would read as
    // an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(EditorDocument, EditsAreChangesToSaveAndLoadedRowsAreNot)
{
    QTemporaryDir temp;
    const QString data = temp.filePath(QStringLiteral("Data.txt"));
    EditorDocument document;
    // The table already holds two rows when the path is attached. Neither filling it with
    // resetToPages nor attaching counts as an edit.
    document.rows().resetToPages(2);
    document.attach(data, temp.filePath(QStringLiteral("book.pdf")));
    EXPECT_TRUE(document.isOpen());
    EXPECT_FALSE(document.isChanged());

    // The changed mark decides, not the absence of the file: an unchanged document does not even
    // create Data.txt.
    document.saveIfChanged();
    EXPECT_FALSE(QFile::exists(data)) << "nothing changed, nothing written";

    document.rows().setText(1, EditorPageTable::ContentsColumn, QStringLiteral("<<Deux>>"));
    EXPECT_TRUE(document.isChanged());
    document.saveIfChanged();
    EXPECT_FALSE(document.isChanged());
    // A row is written as book page, TAB, contents, line end. The untouched row 0 gives "\t\n" and
    // row 1 gives "\t<<Deux>>\n"; the PDF page is not stored, as it follows from the row's
    // position.
    EXPECT_EQ(readAll(data), QByteArray("\t\n\t<<Deux>>\n"));

    document.rows().setRows({{QStringLiteral("i"), QStringLiteral("read"), false}});
    EXPECT_FALSE(document.isChanged()) << "rows read from a file are no change";
}

TEST(EditorDocument, AWriteThatFailsLeavesTheChangesToSave)
{
    QTemporaryDir temp;
    EditorDocument document;
    document.rows().resetToPages(1);
    // The folder "gone" is never made. Attaching does not need it, so the failure comes only when
    // the file is to be written.
    document.attach(temp.filePath(QStringLiteral("gone/Data.txt")), QString());
    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));

    // The mark may be cleared only once the write has succeeded. Cleared earlier, the next
    // saveIfChanged would take the text as saved and skip it.
    EXPECT_THROW(document.saveIfChanged(), IOError);
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.rows().contents(0), QStringLiteral("typed"));
}

TEST(EditorDocument, WithoutADataNothingIsWrittenAndAnExplicitWriteIsRefused)
{
    EditorDocument document;
    // Changed and open are independent: a row can be edited before there is any file to hold it.
    document.rows().appendRow(QString(), QStringLiteral("typed"));
    EXPECT_TRUE(document.isChanged());
    EXPECT_FALSE(document.isOpen());
    // With no data attached, saveIfChanged does nothing even though there is a change, while write
    // and save, which ask for a file outright, throw.
    EXPECT_NO_THROW(document.saveIfChanged());
    EXPECT_THROW(document.write(), NilObjectError);
    EXPECT_THROW(document.save(), NilObjectError);
}

TEST(EditorDocument, AnotherDataDropsTheUndoCopyAndForgettingEmptiesTheRows)
{
    QTemporaryDir temp;
    EditorDocument document;
    document.rows().resetToPages(2);
    // Neither package folder exists; no write follows, so the paths alone are enough here.
    document.attach(temp.filePath(QStringLiteral("a.pkg/Data.txt")), temp.filePath(QStringLiteral("a.pkg/a.pdf")));
    // undoCopy() hands out a reference, so the caller stores its copy by assigning to it.
    document.undoCopy() = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));

    // Attaching clears the mark although the text typed above was not saved. A caller that wants
    // to keep such an edit has to save before it switches.
    document.attach(temp.filePath(QStringLiteral("b.pkg/Data.txt")), temp.filePath(QStringLiteral("b.pkg/b.pdf")));
    EXPECT_TRUE(document.undoCopy().isEmpty()) << "the undo copy belonged to the data before";
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.pdf(), temp.filePath(QStringLiteral("b.pkg/b.pdf")));

    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));
    document.reset();
    EXPECT_FALSE(document.isOpen());
    EXPECT_TRUE(document.pdf().isEmpty());
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.rows().rowCount(), 0);
}

namespace {

// A library folder with a package "Book.pkg" holding `dataTxt` and a PDF of
// three pages, and a PDF "New.pdf" of two pages outside it.
class EditorDocumentPackages : public ::testing::Test {
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so failures here
    // are only recorded. Data.txt is not made yet: a test calls writeData first, with the bytes it
    // needs.
    EditorDocumentPackages()
    {
        library = temp.filePath(QStringLiteral("Library"));
        book = QDir(library).filePath(QStringLiteral("Book.pkg"));
        // Creates the library folder on the way, as mkpath makes missing parents.
        QDir().mkpath(book);
        EXPECT_TRUE(PdfFixture::write(QDir(book).filePath(QStringLiteral("book.pdf")), 3));
        newPdf = temp.filePath(QStringLiteral("New.pdf"));
        EXPECT_TRUE(PdfFixture::write(newPdf, 2));
    }

    // The bytes go out as given, with no text conversion, so a test can store invalid UTF-8.
    // Opening for writing cuts the file to nothing first, so a second call replaces the data. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void writeData(const QByteArray& bytes) const
    {
        QFile file(QDir(book).filePath(QStringLiteral("Data.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Opens `folder` as the editor does; false, with `problem` set, when the
    // package cannot be opened.
    bool open(EditorDocument& document, const QString& folder, QString& problem) const
    {
        // An empty `problem` is the sign of success. Locating and reading work on `opening` alone
        // and the document is touched last, so a package that cannot be opened leaves the data it
        // held.
        EditorDocument::Opening opening = EditorDocument::locate(folder, problem);
        if (!problem.isEmpty())
            return false;
        EditorDocument::readRows(opening);
        document.open(std::move(opening));
        return true;
    }

    // Declared before the paths built from it. Each test gets a fixture of its own, so what one
    // test writes here is gone for the next.
    QTemporaryDir temp;
    QString library;
    QString book;
    QString newPdf;
};

} // namespace

TEST_F(EditorDocumentPackages, OpeningAPackageTakesItsRowsAndFilesAndSavingWritesThemBack)
{
    writeData("i\tPreface\n1\tChapter one\n");
    EditorDocument document;
    QString problem;
    ASSERT_TRUE(open(document, book, problem));
    EXPECT_TRUE(problem.isEmpty());
    EXPECT_TRUE(document.isOpen());
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.folder(), book);
    EXPECT_EQ(document.dataFile(), QDir(book).filePath("Data.txt"));
    EXPECT_EQ(QFileInfo(document.pdf()).fileName(), "book.pdf");
    ASSERT_EQ(document.rows().rowCount(), 2);
    EXPECT_EQ(document.rows().contents(1), "Chapter one");

    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("Foreword"));
    EXPECT_TRUE(document.isChanged());
    document.save();
    EXPECT_FALSE(document.isChanged());
    // Only the contents of the first row changed; its book page "i" and the second row come back
    // byte for byte.
    EXPECT_EQ(readAll(document.dataFile()), QByteArray("i\tForeword\n1\tChapter one\n"));
}

TEST_F(EditorDocumentPackages, AFolderWithoutDataIsReportedAndTheOpenDataStays)
{
    writeData("1\tKept\n");
    EditorDocument document;
    QString problem;
    ASSERT_TRUE(open(document, book, problem));
    // Two ways to have no data: a folder that does not exist, and one that does but holds only
    // packages, with no Data.txt directly inside.
    for (const QString& folder : {temp.filePath(QStringLiteral("Missing.pkg")), library}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(open(document, folder, problem));
        EXPECT_EQ(problem, PackageReader::noDataMessage());
        EXPECT_EQ(document.folder(), book);
        EXPECT_EQ(document.rows().contents(0), "Kept");
    }
}

TEST_F(EditorDocumentPackages, AFileThatIsNotUtf8IsMarkedBeforeItOpens)
{
    // In UTF-8 the byte E9 opens a sequence of three bytes, but a line end follows it. The byte
    // alone becomes one U+FFFD and the line end still counts, hence two rows and not one.
    writeData("1\tcaf\xE9\n2\tplain\n");
    QString problem;
    EditorDocument::Opening opening = EditorDocument::locate(book, problem);
    ASSERT_TRUE(problem.isEmpty());
    EditorDocument::readRows(opening);
    EXPECT_TRUE(opening.invalidUtf8);
    ASSERT_EQ(opening.rows.size(), 2);
    EXPECT_EQ(opening.rows[0].contents, QString::fromUtf8("caf\uFFFD"));

    // Reading alone opens nothing.
    EditorDocument document;
    EXPECT_FALSE(document.isOpen());
    writeData("1\tplain\n");
    // The same Opening is used again: readRows must also lower the mark left by the earlier read,
    // not just raise it.
    EditorDocument::readRows(opening);
    EXPECT_FALSE(opening.invalidUtf8);
}

TEST_F(EditorDocumentPackages, CreatingMakesThePackageWithOneEmptyRowPerPage)
{
    writeData("1\tOld\n");
    EditorDocument document;
    QString problem;
    ASSERT_TRUE(open(document, book, problem));
    document.undoCopy() = {QStringLiteral("old undo")};

    // An empty string means success. The name gets the suffix ".pkg", and the two pages of the PDF
    // give two empty rows that replace the row of the package open before.
    EXPECT_EQ(document.create(library, QStringLiteral("Fresh"), newPdf), QString());
    EXPECT_EQ(document.folder(), QDir(library).filePath("Fresh.pkg"));
    EXPECT_EQ(document.rows().rowCount(), 2);
    EXPECT_TRUE(document.undoCopy().isEmpty());
    EXPECT_FALSE(document.isChanged());
    document.save();
    EXPECT_EQ(readAll(document.dataFile()), QByteArray("\t\n\t\n"));

    // A name taken, or a file that is no PDF, is refused: the open data stays.
    EXPECT_EQ(document.create(library, QStringLiteral("Book"), newPdf), EditorPackage::sameNameMessage());
    // The file exists but is no PDF. Just the refusal is checked here, not its wording.
    EXPECT_NE(document.create(library, QStringLiteral("Other"), QDir(book).filePath("Data.txt")), QString());
    EXPECT_EQ(document.folder(), QDir(library).filePath("Fresh.pkg"));
    EXPECT_EQ(document.rows().rowCount(), 2);
    // The name "Other" was free, so a folder left by the refused attempt would show here.
    EXPECT_FALSE(QFileInfo::exists(QDir(library).filePath("Other.pkg")));
}
