// A new PDF made of chosen pages of the data's PDF.
#include "editor/PageExport.h"
#include "platform/core/Errors.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Each test has its own home folder with a ten-page Livre.pdf, in which page n carries the text
// "Page n". Page order can thus be read back from an export.
class PageExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = home.documents() + QStringLiteral("/Livre.pdf");
        ASSERT_TRUE(PdfFixture::write(pdf, 10));
        out = home.desktop();
    }
    TempHome home;
    QString pdf;
    QString out;
};

TEST_F(PageExportTest, ChosenPagesInTheGivenOrderUnderAUniqueName)
{
    int taken = 0;
    // The callback runs once for each page taken, so pages 3 and 5 bring the count to 2. The
    // second export below leaves it out.
    const QString first = PageExport::write(pdf, {3, 5}, out, [&] { ++taken; });
    EXPECT_EQ(first, out + QStringLiteral("/Livre.pdf"));
    EXPECT_EQ(PdfFixture::pageTexts(first), (QStringList{"Page 3", "Page 5"}));
    EXPECT_EQ(taken, 2);

    // The name comes from the source PDF, and Livre.pdf is already taken in the folder, so "_1" is
    // added instead of overwriting.
    const QString second = PageExport::write(pdf, {9, 2, 9}, out);
    EXPECT_EQ(second, out + QStringLiteral("/Livre_1.pdf"));
    EXPECT_EQ(PdfFixture::pageTexts(second), (QStringList{"Page 9", "Page 2", "Page 9"})) << "a page may be given twice";
    EXPECT_EQ(PdfFixture::pageTexts(first), (QStringList{"Page 3", "Page 5"})) << "the first file is not touched";
    EXPECT_EQ(PageExport::pageCount(pdf), 10);
}

TEST_F(PageExportTest, PagesOutsideThePdfAreRefusedAndABrokenPdfLeavesNothing)
{
    EXPECT_TRUE(PageExport::refusal({1, 10}, 10).isEmpty());
    // Page 1 is valid in each pair, so the message has to name the other page.
    for (const qint64 page : {0LL, -3LL, 11LL})
        EXPECT_TRUE(PageExport::refusal({1, page}, 10).contains(QString::number(page)));

    const QString broken = home.documents() + QStringLiteral("/Broken.pdf");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists and starts like a PDF, so the errors below come from its content and not
    // from a missing file.
    file.write("%PDF-1.4 this is not a PDF");
    file.close();
    EXPECT_THROW(PageExport::pageCount(broken), IOError);
    EXPECT_THROW(PageExport::write(broken, {1}, out), IOError);
    // Here the source is good and the target folder is missing.
    EXPECT_THROW(PageExport::write(pdf, {1}, home.path() + QStringLiteral("/no such folder")), ProgramError);
    EXPECT_TRUE(QDir(out).entryList(QDir::Files).isEmpty()) << "no partial or empty file is left";
}

} // namespace
