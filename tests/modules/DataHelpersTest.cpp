/*
 * Checks the small helpers that turn a flag into text and count the pages of a PDF, and the list
 * of document types with the dialog filters built from it. The page count runs on files made in a
 * temporary folder. The types have to be registered before a filter is asked for, so both tests of
 * them begin with that call.
 */
#include "modules/DataModule.h"
#include "modules/FileTypes1.h"

#include "support/core/PdfFixture.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace DataModule;

TEST(DataHelpers, FlagsAreOneOrZero)
{
    EXPECT_EQ(mDataMod_ConvertBooleanTo1or0(true), QStringLiteral("1"));
    EXPECT_EQ(mDataMod_ConvertBooleanTo1or0(false), QStringLiteral("0"));
}

// Whatever cannot be read as a PDF counts as 0 pages: no path, a text file with a PDF's name, a
// missing file, a folder. The caller gets no exception.
TEST(DataHelpers, PageCountOfAPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Book.pdf"));
    ASSERT_TRUE(PdfFixture::write(pdf, 12));
    const QString notPdf = dir.filePath(QStringLiteral("notes.pdf"));
    QFile file(notPdf);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is not a PDF\n");
    // Closing writes the buffered text to disk; before that the count could meet an empty file.
    file.close();

    EXPECT_EQ(mDataMod_GetPDFpagecount(pdf), 12);
    EXPECT_EQ(mDataMod_GetPDFpagecount(QString()), 0);
    EXPECT_EQ(mDataMod_GetPDFpagecount(notPdf), 0);
    EXPECT_EQ(mDataMod_GetPDFpagecount(dir.filePath(QStringLiteral("missing.pdf"))), 0);
    EXPECT_EQ(mDataMod_GetPDFpagecount(dir.path()), 0);
    // The document is not held open: the file can go at once.
    EXPECT_TRUE(QFile::remove(pdf));
}

TEST(DocumentTypes, AreRegisteredWithTheirValues)
{
    FileTypes1::_Initialize();
    // Registering twice must not double the list: the size below stays 2.
    FileTypes1::_Initialize();
    const auto& types = FileTypes1::registered();
    ASSERT_EQ(types.size(), 2);
    EXPECT_EQ(types.at(0).name, QStringLiteral("application/pdf"));
    EXPECT_EQ(types.at(0).extension, QStringLiteral(".pdf"));
    // Mac type codes have four characters, so the blank at the end belongs to the value.
    EXPECT_EQ(types.at(0).macType, QStringLiteral("PDF "));
    EXPECT_EQ(types.at(0).macCreator, QStringLiteral("prvw"));
    EXPECT_EQ(types.at(0).identifier, QStringLiteral("com.adobe.pdf"));
    EXPECT_EQ(types.at(1).name, QStringLiteral("package"));
    EXPECT_EQ(types.at(1).extension, QStringLiteral(".pkg"));
    EXPECT_TRUE(types.at(1).macType.isEmpty());
    EXPECT_TRUE(types.at(0).imported && types.at(1).imported);
}

TEST(DocumentTypes, DialogFiltersNameTypesInAnyCase)
{
    // Called here too, as this test may be run without the one above.
    FileTypes1::_Initialize();
    const QString pdfFilter = QStringLiteral("application/pdf (*.pdf)");
    // Built from the registered name, an asterisk and the extension: "application/pdf" and ".pdf"
    // give "application/pdf (*.pdf)". The spelling comes from the list and not from the request,
    // as the next line shows.
    EXPECT_EQ(FileTypes1::mNameFilter(QStringLiteral("application/pdf")), pdfFilter);
    EXPECT_EQ(FileTypes1::mNameFilter(QStringLiteral("Application/Pdf")), pdfFilter);
    EXPECT_EQ(FileTypes1::mNameFilter(QStringLiteral("Package")), QStringLiteral("package (*.pkg)"));
    // Names come in separated by one semicolon; the filters go out separated by two, as Qt's file
    // dialogs expect.
    EXPECT_EQ(FileTypes1::mNameFilter(QStringLiteral("application/pdf;package")),
              pdfFilter + QStringLiteral(";;package (*.pkg)"));
    // An unknown type adds nothing, so the filter is empty.
    EXPECT_EQ(FileTypes1::mNameFilter(QStringLiteral("text/plain")), QString());
}
