// The three exports for the sibling products, written from a small data and
// compared file by file with the bytes each product expects.
#include "SiblingExportFixture.h"

#include "editor/Gorvanel2Export.h"
#include "editor/PdftkTool.h"
#include "editor/ZuGorvanelExport.h"
#include "editor/ZuParvelondeExport.h"
#include "support/core/FullDisk.h"
#include "support/core/ZipReadBack.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <limits>

#include <zip.h>

using namespace SiblingExports;

namespace {

QByteArray twice(const QByteArray& text)
{
    return text + text;
}

} // namespace

TEST_F(SiblingExportTest, ZuParvelondeWritesTheRangeWithItsPageFiles)
{
    ASSERT_TRUE(mMakeZuParvelondeData(job(1, 4, true)));

    const QString out = place + QStringLiteral("/My Book");
    const FileTree::Tree expected{
        {"PageCount", "4\n"},
        // Only the first term of a category in a row; accents folded, capitals.
        {"Index/Index", "ETE\t0002\nSAINT-DENIS\t0003\nX\t0005\n"},
        {"Index/*Places", "PARIS\t0003\n"},
        // A book page that reads as no number (ii) gives the PDF page; 2/15 gives 2.
        {"Index/Page", "0002\t0002\n0001\t0003\n0002\t0004\n0002\t0005\n"},
    };
    EXPECT_EQ(textFiles(out), expected);
    // The range's pages under their own numbers, and nothing else of the split.
    EXPECT_EQ(QDir(out + QStringLiteral("/PDF")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"0002.pdf", "0003.pdf", "0004.pdf", "0005.pdf"}));
    for (int page = 2; page <= 5; ++page)
        EXPECT_EQ(onlyPageText(out + QStringLiteral("/PDF/000%1.pdf").arg(page)), QStringLiteral("Page %1").arg(page));
    EXPECT_EQ(dialogs.messages, QStringList({"The work is done."}));
    EXPECT_TRUE(leftInTemporary().isEmpty());

    ASSERT_FALSE(progress.isEmpty());
    EXPECT_EQ(progress.last().first, progress.last().second);
}

TEST_F(SiblingExportTest, ZuGorvanelWritesHeadWordsAndTheirPages)
{
    // The list is emptied while the PDF is split: the export writes the rows
    // as they stood when it began.
    SiblingExportJob started = job(0, 2, true);
    started.progress = [this](qint64, qint64) { table.clear(); };
    ASSERT_TRUE(mMakeZuGorvanelData(started));
    EXPECT_EQ(table.rowCount(), 0);

    const QString out = place + QStringLiteral("/My Book");
    const FileTree::Tree expected{
        // Book pages first (a Roman page gives an empty line), then the
        // contents with the first index entry's opening and closing taken out;
        // no line end after the last.
        {"ZuDicHeadWord", "\n\n0001\n<<PREFACE>>\nETE</INDEX/_/B/>\nSAINTDENIS</*PLACES/_/PARIS/>"},
        {"format", "0000\n"},
        {"ZuDicImage", twice("0001.pdf\n0002.pdf\n0003.pdf\n")},
    };
    EXPECT_EQ(textFiles(out), expected);
    EXPECT_EQ(QDir(out + QStringLiteral("/mImg")).entryList(QDir::Files | QDir::Hidden),
              QStringList({"0001.pdf", "0002.pdf", "0003.pdf"}));
    EXPECT_EQ(onlyPageText(out + QStringLiteral("/mImg/0003.pdf")), QStringLiteral("Page 3"));
    EXPECT_EQ(dialogs.messages, QStringList({"The work is done."}));
}

TEST_F(SiblingExportTest, ZuGorvanelContentsKeys)
{
    const QList<std::pair<QString, QString>> cases{
        {"</Index/_/Saint-Denis/>", "SAINTDENIS"},
        {"Chapitre un", "CHAPITREUN"},
        {"Saint Denis - préface", "SAINTDENISPREFACE"},
        {"</A/_/x/></B/_/y/>", "X</B/_/Y/>"},
        {"", ""},
    };
    for (const auto& [contents, key] : cases)
        EXPECT_EQ(zuGorvanelContentsKey(contents), key) << contents.toStdString();
}

TEST_F(SiblingExportTest, Gorvanel2ZipsEveryPageAndLeavesTheWorkFilesOnTheDesktop)
{
    // The range is not used: every row goes out.
    ASSERT_TRUE(mMakeGorvanel2data(job(2, 2, true)));

    const QString out = place + QStringLiteral("/My Book");
    const FileTree::Tree expected{
        {"ZuDicImage", twice("My Book.pdf#1\nMy Book.pdf#2\nMy Book.pdf#3\nMy Book.pdf#4\nMy Book.pdf#5\nMy Book.pdf#6\n")},
        // The largest book number is 2, so the pattern has one digit; markup stays.
        {"ZuDicHeadWord", "\n\n1\n2\n2\n\n<<PREFACE>>\n</INDEX/_/ETE/></INDEX/_/B/>\n"
                          "</INDEX/_/SAINTDENIS/></*PLACES/_/PARIS/>\nCHAPITREUNPREFACE\n</INDEX/_/X/></INDEX/_/Y/>\n"},
        {"format", "0\n"},
    };
    EXPECT_EQ(textFiles(out), expected);
    EXPECT_EQ(QDir(out + QStringLiteral("/mImg")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"My Book.zip"}));

    const ZipReadBack::Archive zip = ZipReadBack::read(out + QStringLiteral("/mImg/My Book.zip"));
    ASSERT_TRUE(zip.opened);
    EXPECT_EQ(zip.comment, QStringLiteral("global comment"));
    QStringList names;
    for (const ZipReadBack::Entry& entry : zip.entries) {
        names << entry.name;
        EXPECT_EQ(entry.method, ZIP_CM_DEFLATE) << entry.name.toStdString();
        EXPECT_EQ(entry.flags & 0x6, 0x2) << entry.name.toStdString();
        EXPECT_TRUE(entry.data.startsWith("%PDF")) << entry.name.toStdString();
    }
    names.sort();
    EXPECT_EQ(names, QStringList({"My Book/1.pdf", "My Book/2.pdf", "My Book/3.pdf", "My Book/4.pdf",
                                  "My Book/5.pdf", "My Book/6.pdf"}));

    const QString trash = home.desktop() + QStringLiteral("/Parvelonde2-trash-Please_Delete_This/My Book");
    EXPECT_EQ(QDir(trash).entryList(QDir::Files | QDir::Hidden),
              QStringList({"1.pdf", "2.pdf", "3.pdf", "4.pdf", "5.pdf", "6.pdf"}));
    EXPECT_EQ(dialogs.messages,
              QStringList({"Please select a folder to save the new Dictionary.",
                           "The work is done.\nPlease delete `Parvelonde2-trash-Please_Delete_This' on the desktop folder."}));
    EXPECT_TRUE(leftInTemporary().isEmpty());
}

TEST_F(SiblingExportTest, Gorvanel2OnAFullDesktopLeavesNoEmptyTrashFolder)
{
    FullDisk disk(home.desktop());
    SKIP_UNLESS_MOUNTED(disk);
    disk.fill();
    ASSERT_TRUE(mMakeGorvanel2data(job(2, 2, true)));
    EXPECT_TRUE(QDir(home.desktop()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
        << QDir(home.desktop()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ').toStdString();
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("The work is done.")) << "the export itself is whole";
    EXPECT_TRUE(leftInTemporary().isEmpty());
}

TEST_F(SiblingExportTest, Gorvanel2PatternsFollowTheLargestNumbers)
{
    // Ten rows: the image numbers get two digits; the largest book number 96
    // gives the pattern "00".
    rows.clear();
    for (int i = 1; i <= 10; ++i)
        rows.append({i == 1 ? QStringLiteral("xii") : QString::number(i * 10 - 4), ""});
    ASSERT_TRUE(mMakeGorvanel2data(job(0, 0, false)));

    const QString out = place + QStringLiteral("/My Book");
    const FileTree::Tree files = FileTree::read(out);
    EXPECT_EQ(files.value("format"), "00\n");
    EXPECT_TRUE(files.value("ZuDicHeadWord").startsWith("\n16\n26\n36\n46\n56\n66\n76\n86\n96\n"));
    EXPECT_TRUE(files.value("ZuDicImage").startsWith("My Book.pdf#01\nMy Book.pdf#02\n"));
    EXPECT_TRUE(files.value("ZuDicImage").endsWith("My Book.pdf#10\n"));
    // Without page files "mImg" is there and empty, and the Desktop is left alone.
    EXPECT_EQ(files.value("mImg"), FileTree::kFolder);
    EXPECT_FALSE(QDir(home.desktop()).exists(QStringLiteral("Parvelonde2-trash-Please_Delete_This")));
    EXPECT_EQ(dialogs.messages.last(), QStringLiteral("The work is done."));
}

TEST_F(SiblingExportTest, Gorvanel2NeedsBookPages)
{
    for (EditorPageTable::Row& row : rows)
        row.bookPage.clear();
    EXPECT_FALSE(mMakeGorvanel2data(job(0, 5, true)));
    EXPECT_EQ(dialogs.log, QStringList({"Book page section of the list is empty. Please set book page number, "
                                        "which is indispensable to make Gorvanel2 Dictionary."}));
}

TEST_F(SiblingExportTest, WithoutPageFilesNoPageFolderIsMade)
{
    ASSERT_TRUE(mMakeZuParvelondeData(job(0, 0, false)));
    ASSERT_TRUE(mMakeZuGorvanelData(job(0, 0, false)));
    // The second export finds the first one's folder and takes a new name.
    EXPECT_EQ(itemNames(place), QStringList({"My Book/Index/Page", "My Book/PageCount", "My Book_1/ZuDicHeadWord",
                                             "My Book_1/ZuDicImage", "My Book_1/format"}));
    EXPECT_EQ(FileTree::read(place).value("My Book/PageCount"), "1\n");
}

TEST_F(SiblingExportTest, AnExistingFolderIsNeverReplaced)
{
    ASSERT_TRUE(FileTree::write(place, {{"My Book/PageCount", "mine"}, {"My Book/Index/Page", "mine too"}}));
    ASSERT_TRUE(mMakeZuParvelondeData(job(0, 1, false)));
    const FileTree::Tree after = FileTree::read(place);
    EXPECT_EQ(after.value("My Book/PageCount"), "mine");
    EXPECT_EQ(after.value("My Book/Index/Page"), "mine too");
    EXPECT_EQ(after.value("My Book_1/PageCount"), "2\n");
}

TEST_F(SiblingExportTest, CategoriesStayInsideTheIndexFolder)
{
    rows = {
        {"1", QStringLiteral("</../x/_/up/>")},
        {"2", QStringLiteral("</Page/_/first/>")},
        {"3", QStringLiteral("</page/_/second/>")},
        {"4", QStringLiteral("</../_/dots/></a/b/_/slash/>")},
        {"5", QStringLiteral("</PAGE_1/_/numbered/>")},
    };
    ASSERT_TRUE(mMakeZuParvelondeData(job(0, 4, false)));

    const FileTree::Tree expected{
        {"My Book/PageCount", "5\n"},
        // No file name begins with a dot: none is hidden.
        {"My Book/Index/___x", "UP\t0001\n"},
        // "Page" in any case is one category, which cannot take the page table's name.
        {"My Book/Index/Page_1", "FIRST\t0002\nSECOND\t0003\n"},
        {"My Book/Index/__", "DOTS\t0004\n"},
        {"My Book/Index/a_b", "SLASH\t0004\n"},
        {"My Book/Index/PAGE_1_1", "NUMBERED\t0005\n"},
        {"My Book/Index/Page", "0001\t0001\n0002\t0002\n0003\t0003\n0004\t0004\n0005\t0005\n"},
    };
    EXPECT_EQ(FileTree::read(place), expected);
    EXPECT_FALSE(QFileInfo::exists(place + QStringLiteral("/My Book/x")));
    EXPECT_FALSE(QFileInfo::exists(place + QStringLiteral("/x")));
    EXPECT_TRUE(QDir(place + QStringLiteral("/My Book/Index")).entryList(QDir::Hidden | QDir::Files).filter(
        QRegularExpression(QStringLiteral("^\\."))).isEmpty());
    // The user is told which categories have files of other names.
    EXPECT_EQ(dialogs.messages,
              QStringList({QStringLiteral("The work is done.\nThese categories cannot be file names as they stand; "
                                          "their files in \"Index\" are named:\n"
                                          "\"../x\" \u2192 \"___x\"\n\"Page\" \u2192 \"Page_1\"\n"
                                          "\"..\" \u2192 \"__\"\n\"a/b\" \u2192 \"a_b\"\n"
                                          "\"PAGE_1\" \u2192 \"PAGE_1_1\"")}));
}

TEST(ExportCells, NamesAndNumbers)
{
    const struct {
        QString name;
        QString safe;
    } names[] = {
        {"Index", "Index"},     {"a/b", "a_b"},          {"../x", "___x"}, {".hidden", "_hidden"},
        {"..", "__"},           {".", "_"},              {"", "_"},        {"a.b.", "a.b."},
        {QString(QChar(0)), "_"},
    };
    for (const auto& n : names)
        EXPECT_EQ(ExportCells::safeComponent(n.name), n.safe) << n.name.toStdString();

    const qint64 smallest = std::numeric_limits<qint64>::min();
    const qint64 largest = std::numeric_limits<qint64>::max();
    const struct {
        qint64 number;
        int digits;
        QString written;
    } numbers[] = {
        {7, 4, "0007"},
        {12345, 4, "12345"},
        {-7, 4, "-0007"},
        {0, 4, "0000"},
        {largest, 4, "9223372036854775807"},
        {smallest, 4, "-9223372036854775808"},
        {smallest, 21, "-009223372036854775808"},
    };
    for (const auto& n : numbers)
        EXPECT_EQ(ExportCells::padded(n.number, n.digits), n.written) << n.number;
}

TEST_F(SiblingExportTest, MissingPdftkStopsEveryExportBeforeWriting)
{
    if (QFileInfo::exists(QStringLiteral("/opt/pdflabs/pdftk/bin/pdftk")))
        GTEST_SKIP() << "PDFtk is installed at its fixed place";
    emptyPath();
    dialogs.questionAnswers << 0 << 0;  // Yes: go to the download page
    EXPECT_FALSE(mMakeZuParvelondeData(job(0, 2, false)));
    // The download page is a setting of the preference folder.
    ASSERT_TRUE(FileTree::write(home.prefFolder(), {{"PDFtk.txt", "https://example.org/pdftk\n"}}));
    SiblingExportJob withSetting = job(0, 2, true);
    withSetting.prefFolder = home.prefFolder();
    EXPECT_FALSE(mMakeZuGorvanelData(withSetting));
    EXPECT_FALSE(mMakeGorvanel2data(job(0, 2, true)));

    const QString asked = QStringLiteral(
        "question: To use this function, you have to install PDFtk on your computer. Do you want go to the PDFtk site ?\n"
        "pdftk was found neither on the PATH nor at /opt/pdflabs/pdftk/bin/pdftk.");
    EXPECT_EQ(dialogs.log.filter(QStringLiteral("question:")), QStringList({asked, asked, asked}));
    EXPECT_EQ(dialogs.openedUrls,
              QList<QUrl>({QUrl("https://www.pdflabs.com/tools/pdftk-the-pdf-toolkit/"), QUrl("https://example.org/pdftk")}));
    EXPECT_FALSE(dialogs.messages.contains(QStringLiteral("The work is done.")));
    EXPECT_TRUE(itemNames(place).isEmpty());
    EXPECT_TRUE(leftInTemporary().isEmpty());
}

TEST_F(SiblingExportTest, AFailingSplitIsReportedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        QByteArray script;
        QString message;
    };
    const QList<Case> cases{
        {"exits with an error", "#!/bin/sh\n[ $# -eq 0 ] && { echo SYNOPSIS; exit 0; }\necho broken PDF\nexit 3\n",
         QStringLiteral("My Book.pdfError code: 3broken PDF\n")},
        // Claims success but writes no page: the pages are looked for by name.
        {"writes nothing", "#!/bin/sh\necho SYNOPSIS\n",
         QStringLiteral("PDFtk gave no file 0001.pdf for page 1 of My Book.pdf, which has 6 pages.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        useStandIn(c.script);
        dialogs.messages.clear();
        dialogs.folderAnswers << place << place << place;
        EXPECT_FALSE(mMakeZuParvelondeData(job(0, 2, true)));
        EXPECT_FALSE(mMakeZuGorvanelData(job(0, 2, true)));
        EXPECT_FALSE(mMakeGorvanel2data(job(0, 2, true)));
        // Gorvanel2 numbers its page files with as many digits as the page count has.
        QString gorvanel2Message = c.message;
        gorvanel2Message.replace(QStringLiteral("0001.pdf"), QStringLiteral("1.pdf"));
        EXPECT_EQ(dialogs.messages, QStringList({c.message, c.message, "Please select a folder to save the new Dictionary.",
                                                 gorvanel2Message}));
        EXPECT_TRUE(itemNames(place).isEmpty());
        EXPECT_TRUE(leftInTemporary().isEmpty());
        EXPECT_FALSE(QDir(home.desktop()).exists(QStringLiteral("Parvelonde2-trash-Please_Delete_This")));
    }
}

TEST_F(SiblingExportTest, APdftkThatDoesNotEndIsNotUsable)
{
    // One that never answers, and one that prints its usage and then hangs:
    // both are stopped after a few seconds and taken as missing.
    const QByteArray scripts[] = {
        "#!/bin/sh\nexec /bin/sleep 600\n",
        "#!/bin/sh\necho SYNOPSIS\nexec /bin/sleep 600\n",
    };
    for (const QByteArray& script : scripts) {
        SCOPED_TRACE(script.constData());
        useStandIn(script);
        dialogs.log.clear();
        dialogs.questionAnswers << 1;   // No: not to the download page
        EXPECT_FALSE(mMakeZuParvelondeData(job(0, 2, true)));
        const QStringList asked = dialogs.log.filter(QStringLiteral("question:"));
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].endsWith(QStringLiteral("did not answer within %1 seconds and was stopped.")
                                          .arg(PdftkTool::kProbeTimeLimitMs / 1000)))
            << asked[0].toStdString();
        EXPECT_TRUE(itemNames(place).isEmpty());
    }
}

TEST_F(SiblingExportTest, OnlyTheLastLinesOfWhatPdftkPrintedAreShown)
{
    // Thousands of lines, the last one far too long for a message box.
    useStandIn("#!/bin/sh\n[ $# -eq 0 ] && { echo SYNOPSIS; exit 0; }\n"
               "i=0; while [ $i -lt 20000 ]; do i=$((i + 1)); echo $i; done\n"
               "printf '%0100000d\\n' 0\nexit 3\n");
    EXPECT_FALSE(mMakeZuParvelondeData(job(0, 2, true)));
    ASSERT_EQ(dialogs.messages.size(), 1);
    const QString shown = dialogs.messages[0];
    EXPECT_LT(shown.size(), 3000) << "a message box holds a few lines";
    EXPECT_TRUE(shown.startsWith(QStringLiteral("My Book.pdfError code: 3\u2026\n"))) << shown.left(80).toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("\n20000\n000"))) << "the last lines are kept";
    EXPECT_FALSE(shown.contains(QStringLiteral("\n19990\n")));
}

TEST_F(SiblingExportTest, CancelAndBadRangeWriteNothing)
{
    dialogs.folderAnswers.clear();
    EXPECT_FALSE(mMakeZuParvelondeData(job(0, 6, false)));
    EXPECT_EQ(dialogs.log, QStringList({"The rows 1 to 7 cannot be exported: the list has 6 rows."}));
    dialogs.log.clear();
    // The chooser answers as cancelled: nothing asked after it, nothing shown.
    EXPECT_FALSE(mMakeZuGorvanelData(job(0, 5, true)));
    EXPECT_EQ(dialogs.log, QStringList({"chooseFolder: Choose the folder for the ZuGorvanel data."}));
    EXPECT_TRUE(itemNames(place).isEmpty());
}
