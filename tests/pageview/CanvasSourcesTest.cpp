// Where the canvas's pages come from: PDF pages through the real pdftocairo
// and pdfinfo, picture entries of zip archives, and picture files.
#include "CanvasFixtures.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/core/OutsideTools.h"
#include "platform/core/ScriptedDialogs.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The system's tools, with the candidates and the runs open to a test: every
// run is recorded, and a test may answer some runs itself.
class TestTools : public SystemOutsideTools {
public:
    // Installs itself as the shared instance, through which the canvases reach their tools. The
    // destructor takes it out again, so no pointer to a dead object is left for the next test.
    TestTools() { OutsideTools::setInstance(this); }
    ~TestTools() override { OutsideTools::setInstance(nullptr); }

    // Unset, the system is searched. An empty list is an answer of its own: the tool is not
    // installed.
    std::optional<QStringList> candidateAnswer;
    // Returning nullopt hands the run on to the real tool, so a test can fake one program and
    // leave the others working.
    std::function<std::optional<ToolRun>(const QString&, const QStringList&)> runAnswer;
    QList<QStringList> runs;   // program, then its arguments

    QStringList candidates(const QString& name) override
    {
        return candidateAnswer ? *candidateAnswer : SystemOutsideTools::candidates(name);
    }
    ToolRun run(const QString& program, const QStringList& arguments) override
    {
        // Recorded before it is answered, so that faked runs are counted as well.
        runs.append(QStringList(program) + arguments);
        if (runAnswer) {
            if (const auto answer = runAnswer(program, arguments))
                return *answer;
        }
        return SystemOutsideTools::run(program, arguments);
    }
    int runsOf(const QString& tool) const
    {
        int count = 0;
        // Only the file name is compared, so it does not matter in which folder the tool is
        // installed. Each comparison adds 1 or 0.
        for (const QStringList& run : runs)
            count += QFileInfo(run.first()).fileName() == tool;
        return count;
    }
};

class CanvasSources : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TestTools tools;

    QString pdf(const QString& name, int pages)
    {
        const QString path = folder.filePath(name);
        // An ASSERT cannot be used in a function that returns a value, so a failed write is noted
        // here and the path is returned all the same.
        EXPECT_TRUE(CanvasFixtures::writeNumberedPdf(path, pages)) << name.toStdString();
        return path;
    }
};

// The opening of the message for a failed render; noPage gives the sentence that follows it. Tests
// join the two to compare the whole text.
const QString notAvailable = QStringLiteral("The pdf image is not available: \n");

QString noPage(int page, const char* name)
{
    return QStringLiteral("Page %1 of \"%2\" could not be drawn: the PDF may be damaged, or it has no such page.")
        .arg(page)
        .arg(QLatin1String(name));
}

// The program's log lines while it lives.
class LogCapture {
public:
    // From here on messages go to keep() and no longer to the handler installed before, until the
    // destructor puts that one back.
    LogCapture() { previous = qInstallMessageHandler(&LogCapture::keep); }
    ~LogCapture()
    {
        qInstallMessageHandler(previous);
        // The list outlives the object, so it is emptied for the next capture to start clean.
        lines().clear();
    }
    QString text() const { return lines().join(QLatin1Char('\n')); }

private:
    // Qt takes a plain function as its handler, which has no object to store into, so the lines
    // are kept in a static list. Captures therefore share it, and only one should live at a time.
    static QStringList& lines()
    {
        static QStringList kept;
        return kept;
    }
    static void keep(QtMsgType, const QMessageLogContext&, const QString& line) { lines().append(line); }
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST_F(CanvasSources, TheRendererIsTheLastCandidateEndingInItsName)
{
    // The name is matched without regard to case and only at the end of the path, so a folder
    // called pdftocairo does not make its contents a renderer. The counter's path is made from the
    // renderer's by replacing the name: /opt/bin/PDFTOCAIRO gives /opt/bin/pdfinfo. With no
    // renderer both are empty.
    const struct {
        QStringList candidates;
        const char* renderer;
        const char* counter;
    } cases[] = {
        {{"/usr/bin/pdftocairo", "/opt/poppler/bin/pdftocairo"}, "/opt/poppler/bin/pdftocairo",
         "/opt/poppler/bin/pdfinfo"},
        {{"/opt/bin/PDFTOCAIRO"}, "/opt/bin/PDFTOCAIRO", "/opt/bin/pdfinfo"},
        {{"/usr/bin/pdftocairo", "/opt/pdftocairo/bin/renderer"}, "/usr/bin/pdftocairo", "/usr/bin/pdfinfo"},
        // Only the first occurrence of the name turns into the counter's name.
        {{"/opt/pdftocairo-22/bin/pdftocairo"}, "/opt/pdftocairo-22/bin/pdftocairo",
         "/opt/pdfinfo-22/bin/pdftocairo"},
        {{"/opt/pdftocairo/bin/renderer"}, "", ""},
        {{}, "", ""},
    };
    for (const auto& c : cases) {
        // Set before the canvas is made, so that it holds whenever the canvas looks for its tools.
        tools.candidateAnswer = c.candidates;
        NewSmartCanvas canvas;
        EXPECT_EQ(canvas.PdfImagesDir(), QString::fromUtf8(c.renderer)) << c.candidates.join(',').toStdString();
        EXPECT_EQ(canvas.PdfInfoDir(), QString::fromUtf8(c.counter));
    }
}

TEST_F(CanvasSources, ToolsAreLookedForOnlyInAbsoluteFoldersOfThePath)
{
    // PATH and the current folder belong to the whole process, so both are remembered here and put
    // back below.
    const QByteArray oldPath = qgetenv("PATH");
    const QString oldCwd = QDir::currentPath();
    QDir(folder.path()).mkpath(QStringLiteral("bin"));
    QFile fake(folder.filePath(QStringLiteral("bin/pdftocairo")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    // The script is only looked for and never run; it has to exist and be executable.
    fake.write("#!/bin/sh\nexit 0\n");
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QDir::setCurrent(folder.path());

    // From the current folder this would lead to the script just written, yet a relative entry
    // must not be searched.
    qputenv("PATH", "bin");
    const QStringList relative = SystemOutsideTools().candidates(QStringLiteral("pdftocairo"));
    qputenv("PATH", (folder.filePath(QStringLiteral("bin")) + QStringLiteral(":/nowhere")).toLocal8Bit());
    const QStringList absolute = SystemOutsideTools().candidates(QStringLiteral("pdftocairo"));

    // Restored before the checks, so that nothing a failure does can leave later tests with the
    // wrong PATH.
    qputenv("PATH", oldPath);
    QDir::setCurrent(oldCwd);
    EXPECT_TRUE(relative.isEmpty());
    EXPECT_EQ(absolute, QStringList(folder.filePath(QStringLiteral("bin/pdftocairo"))));
}

TEST_F(CanvasSources, ShowsTheAskedPageWhateverThePageCount)
{
    // Counts of two, three and four digits, because pdftocairo pads the page number in its output
    // names to the width of the count unless told to write a single file. All stay below the 2047
    // that the squares can carry.
    for (int pages : {12, 300, 1500}) {
        const QString file = pdf(QStringLiteral("book-%1.pdf").arg(pages), pages);
        NewSmartCanvas canvas;
        ASSERT_FALSE(canvas.PdfImagesDir().isEmpty()) << "pdftocairo is not installed";
        EXPECT_TRUE(canvas.GetPageFromFi(file, 7));
        EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 7) << pages;
        EXPECT_EQ(canvas.PageNum(), 7);
        EXPECT_EQ(canvas.PageTotal(), pages);
        EXPECT_EQ(canvas.PictureFi(), file);
        EXPECT_TRUE(canvas.PdfOrNot());
        EXPECT_EQ(canvas.ReturnPageNum(), 7);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasSources, RendersGoToThisRunsPrivateTemporaryFolder)
{
    const QString file = pdf(QStringLiteral("book.pdf"), 3);
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(file, 2));
    const QString rendered = UserFolders::temporary() + QStringLiteral("/Gorvanel-CurrImage-2.png");
    EXPECT_TRUE(QFileInfo::exists(rendered));
    // The renders must not land in the temporary folder shared with other programs. Canonical
    // paths are compared, so that a link from one to the other would be noticed.
    EXPECT_NE(QFileInfo(UserFolders::temporary()).canonicalFilePath(),
              QFileInfo(QDir::tempPath()).canonicalFilePath());
    // The renderer is handed the one page, absolute paths, and a fixed output name.
    const QStringList render = tools.runs.first();
    // Entry 0 is the program, so the options start at 1. Giving 2 as both first and last page
    // limits the run to that page. The output name at 8 has no suffix because pdftocairo adds .png
    // itself.
    EXPECT_EQ(render.mid(1, 6), (QStringList {"-png", "-f", "2", "-l", "2", "-singlefile"}));
    EXPECT_EQ(render.at(7), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(render.at(8), UserFolders::temporary() + QStringLiteral("/Gorvanel-CurrImage-2"));
}

TEST_F(CanvasSources, AnyCharactersInThePathReachTheToolsAsThemselves)
{
    // A leading dash could be read as an option, and quotes, blanks, $, ; and backticks would mean
    // something to a shell. The last name would create a file called pwned if a shell ever ran it.
    const QStringList names = {
        QStringLiteral("-f 1 book.pdf"),
        QStringLiteral("it's a \"book\" $HOME; ls `id`.pdf"),
        QStringLiteral("$(touch pwned);.pdf"),
    };
    for (const QString& name : names) {
        const QString file = pdf(name, 4);
        NewSmartCanvas canvas;
        EXPECT_TRUE(canvas.GetPageFromFi(file, 3)) << name.toStdString();
        EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 3) << name.toStdString();
        EXPECT_EQ(canvas.PageTotal(), 4) << name.toStdString();
    }
    // A relative name that looks like options is still read as the file.
    const QString oldCwd = QDir::currentPath();
    // The first name of the list exists in this folder, so it can now be given without a path and
    // begins with the dash itself.
    QDir::setCurrent(folder.path());
    NewSmartCanvas canvas;
    EXPECT_TRUE(canvas.GetPageFromFi(QStringLiteral("-f 1 book.pdf"), 2));
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 2);
    QDir::setCurrent(oldCwd);

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    // A command would have left its file in the folder that was current when it ran: the program's
    // own during the loop, the test's folder afterwards. Both are looked at.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("pwned"))));
}

TEST_F(CanvasSources, ThePageCountIsReadOncePerFile)
{
    const QString first = pdf(QStringLiteral("first.pdf"), 5);
    const QString second = pdf(QStringLiteral("second.pdf"), 8);
    NewSmartCanvas canvas;
    canvas.GetPageFromFi(first, 1);
    canvas.PageManipulation(1);
    // A step of 2 goes to the last page, not two pages on: from page 2 it leads to 5.
    canvas.PageManipulation(2);
    EXPECT_EQ(canvas.PageNum(), 5);
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 5);
    EXPECT_EQ(tools.runsOf(QStringLiteral("pdfinfo")), 1);
    // Pages 1, 2 and 5, one render each. The event loop does not run in between, so no page is
    // rendered ahead and the number is exact.
    EXPECT_EQ(tools.runsOf(QStringLiteral("pdftocairo")), 3);

    canvas.GetPageFromFi(second, 1);
    EXPECT_EQ(canvas.PageTotal(), 8);
    EXPECT_EQ(tools.runsOf(QStringLiteral("pdfinfo")), 2);

    // The same path written anew is a different file: it is counted again.
    QFile::remove(second);
    pdf(QStringLiteral("second.pdf"), 11);
    // The time is moved a minute ahead, so the new file differs from the old one even if both were
    // written within one tick of the file system's clock.
    QFile(second).setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    canvas.GetPageFromFi(second, 2);
    EXPECT_EQ(canvas.PageTotal(), 11);
    EXPECT_EQ(tools.runsOf(QStringLiteral("pdfinfo")), 3);
}

TEST_F(CanvasSources, APageBeyondTheLastEmptiesTheCanvasAndSaysWhy)
{
    const QString file = pdf(QStringLiteral("book.pdf"), 3);
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(file, 2));
    ASSERT_FALSE(canvas.SC_Pict().isNull());
    // The result is true although nothing could be drawn: it does not say that a page is shown.
    // The null picture and the message do.
    EXPECT_TRUE(canvas.GetPageFromFi(file, 4));
    EXPECT_TRUE(canvas.SC_Pict().isNull());
    // The number asked for is kept, even though the file has only three pages.
    EXPECT_EQ(canvas.PageNum(), 4);
    EXPECT_EQ(dialogs.messages, QStringList{notAvailable + noPage(4, "book.pdf")});
}

TEST_F(CanvasSources, ABrokenPdfIsReportedInWordsAndTheDetailsGoToTheLog)
{
    const QString file = folder.filePath(QStringLiteral("broken.pdf"));
    QFile broken(file);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The first line makes it look like a PDF, but there is no page in it for the renderer to
    // find.
    broken.write("%PDF-1.4\nthis is not a page at all\n");
    broken.close();
    NewSmartCanvas canvas;
    // Made before the page is asked for, so that it catches what the failed render logs.
    const LogCapture log;

    EXPECT_TRUE(canvas.GetPageFromFi(file, 1));
    EXPECT_TRUE(canvas.SC_Pict().isNull());
    ASSERT_FALSE(dialogs.messages.isEmpty());
    // Only the first message is fixed here, since the page count of a broken file may fail and
    // report as well.
    EXPECT_EQ(dialogs.messages.first(), notAvailable + noPage(1, "broken.pdf"));
    for (const QString& message : std::as_const(dialogs.messages))
        EXPECT_FALSE(message.contains("-png") || message.contains(canvas.PdfImagesDir())) << message.toStdString();
    // The command line, which no message may show, has to be in the log, so that the failure can
    // still be traced.
    EXPECT_TRUE(log.text().contains(canvas.PdfImagesDir() + " -png -f 1 -l 1")) << log.text().toStdString();
}

TEST_F(CanvasSources, ARenderThatWroteNothingIsAFailureNotTheOldPage)
{
    const QString file = pdf(QStringLiteral("book.pdf"), 4);
    NewSmartCanvas canvas;
    // Page 4's picture is left on disk; the canvas keeps only the pages near
    // page 1 in memory, so page 4 must be rendered again.
    ASSERT_TRUE(canvas.GetPageFromFi(file, 4));
    // Going to page 1 moves page 4 out of the canvas's memory while its file stays in the
    // temporary folder.
    ASSERT_TRUE(canvas.GetPageFromFi(file, 1));
    // A renderer that claims success but writes nothing.
    tools.runAnswer = [](const QString& program, const QStringList&) -> std::optional<ToolRun> {
        // Other programs, pdfinfo among them, still run for real.
        if (!program.endsWith(QStringLiteral("pdftocairo")))
            return std::nullopt;
        ToolRun quiet;
        // Started and exit code 0 look like success. Only the missing output gives the failure
        // away, and the file of the earlier render must not be taken for it.
        quiet.started = true;
        quiet.exitCode = 0;
        return quiet;
    };
    canvas.GetPageFromFi(file, 4);
    EXPECT_TRUE(canvas.SC_Pict().isNull());
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.at(0).startsWith(notAvailable));
}

TEST_F(CanvasSources, AFailedPageCountLeavesNoOldCountBehind)
{
    const QString first = pdf(QStringLiteral("first.pdf"), 6);
    const QString second = pdf(QStringLiteral("second.pdf"), 2);
    NewSmartCanvas canvas;
    canvas.GetPageFromFi(first, 1);
    ASSERT_EQ(canvas.PageTotal(), 6);
    tools.runAnswer = [](const QString& program, const QStringList&) -> std::optional<ToolRun> {
        // Only the counter fails; the renderer still works, so the page itself can be shown.
        if (!program.endsWith(QStringLiteral("pdfinfo")))
            return std::nullopt;
        ToolRun failed;
        failed.started = true;
        failed.exitCode = 1;
        return failed;
    };
    // A page count that failed does not stop the page: the call succeeds and page 2 is on the
    // canvas.
    EXPECT_TRUE(canvas.GetPageFromFi(second, 2));
    EXPECT_EQ(dialogs.messages, QStringList(QStringLiteral("I could not get the pdf information.")));
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 2);
    // 0 stands for an unknown count. The 6 of the first file would let the reader step to pages
    // that this one does not have.
    EXPECT_EQ(canvas.PageTotal(), 0);
    EXPECT_EQ(canvas.PictureFi(), second);
    EXPECT_TRUE(canvas.PdfOrNot());
}

TEST_F(CanvasSources, WithoutTheRendererNothingIsShown)
{
    // An empty answer, not an unset one: the search is answered with no tool at all.
    tools.candidateAnswer = QStringList();
    const QString file = pdf(QStringLiteral("book.pdf"), 3);
    NewSmartCanvas canvas;
    EXPECT_FALSE(canvas.GetPageFromFi(file, 2));
    // The page number is taken over before the renderer is missed, but the file is not, as the
    // next check shows.
    EXPECT_EQ(canvas.PageNum(), 2);
    EXPECT_TRUE(canvas.PictureFi().isEmpty());
    EXPECT_TRUE(canvas.ConvertPDF(file).isNull());
    const QString missing = QStringLiteral(
        "The image cant be loaded: maybe poppler tools is not properly installed on your machine.");
    // One message for each call, from GetPageFromFi and from ConvertPDF.
    EXPECT_EQ(dialogs.messages, QStringList({missing, missing}));
    EXPECT_TRUE(tools.runs.isEmpty());
}

TEST_F(CanvasSources, TheExtensionChoosesTheRoad)
{
    const QString pdfFile = pdf(QStringLiteral("Book.PDF"), 2);
    const QString zipFile = folder.filePath(QStringLiteral("pages.ZIP"));
    ASSERT_TRUE(CanvasFixtures::writeZip(zipFile, {{QStringLiteral("a.png"), CanvasFixtures::png(Qt::red)}}));
    // The two extensions are matched without regard to case. Any other name is turned down without
    // a message, but its page number is kept. An empty file name or page 0 stops the call earlier,
    // and the number stays at 0.
    const struct {
        QString file;
        int page;
        bool result;
        int pageNum;
        bool pdfRoad;
    } cases[] = {
        {pdfFile, 2, true, 2, true},
        {zipFile, 1, true, 1, false},
        {folder.filePath(QStringLiteral("page.png")), 3, false, 3, false},
        {folder.filePath(QStringLiteral("noextension")), 4, false, 4, false},
        {QString(), 5, false, 0, false},   // no file: nothing changes
        {pdfFile, 0, false, 0, false},     // pages count from 1
    };
    for (const auto& c : cases) {
        // A new canvas for each case, so that a page number of 0 means it was never set.
        NewSmartCanvas canvas;
        EXPECT_EQ(canvas.GetPageFromFi(c.file, c.page), c.result) << c.file.toStdString();
        EXPECT_EQ(canvas.PageNum(), c.pageNum) << c.file.toStdString();
        EXPECT_EQ(canvas.PdfOrNot(), c.pdfRoad) << c.file.toStdString();
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasSources, OnlyAPdfIsRendered)
{
    // The file is never written: the name alone is enough to refuse it.
    const QString text = folder.filePath(QStringLiteral("notes.txt"));
    NewSmartCanvas canvas;
    EXPECT_TRUE(canvas.ConvertPDF(text).isNull());
    EXPECT_EQ(dialogs.messages,
              QStringList(QStringLiteral("This is not a pdf file: notes.txt\n") + QDir::toNativeSeparators(text)));
    EXPECT_TRUE(tools.runs.isEmpty());
}

TEST_F(CanvasSources, TheExtensionIsTheTextAfterTheLastDot)
{
    // A name without a dot comes back whole, so "plain" is its own extension, while "ends." has
    // nothing after its dot and gives an empty one.
    const struct {
        const char* name;
        const char* extension;
    } cases[] = {
        {"Book.PDF", "PDF"}, {"a.b.zip", "zip"}, {"plain", "plain"}, {"ends.", ""}, {"", ""}, {".png", "png"},
    };
    NewSmartCanvas canvas;
    for (const auto& c : cases)
        EXPECT_EQ(canvas.GetExtensionFromFileName(QString::fromUtf8(c.name)), QString::fromUtf8(c.extension)) << c.name;
}

// --- Zip archives -------------------------------------------------------------------

TEST_F(CanvasSources, AZipListsItsPictureEntriesSortedWithoutCase)
{
    const QString zip = folder.filePath(QStringLiteral("pages.zip"));
    // The folder, .DS_Store and notes.txt have no picture extension and are left out. A hidden
    // file with one, such as folder/.hidden.png, still counts as a page.
    ASSERT_TRUE(CanvasFixtures::writeZip(zip, {
        {QStringLiteral("b.png"), CanvasFixtures::png(Qt::red)},
        {QStringLiteral("A.jpg"), CanvasFixtures::png(Qt::green)},
        {QStringLiteral("sub/"), {}},
        {QStringLiteral(".DS_Store"), "x"},
        {QStringLiteral("notes.txt"), "x"},
        {QStringLiteral("sub/c.PNG"), CanvasFixtures::png(Qt::blue)},
        {QStringLiteral("folder/.hidden.png"), CanvasFixtures::png(Qt::yellow)},
    }));
    NewSmartCanvas canvas;
    canvas.GetZipFiInfo(zip);
    // Pages count from 1, so index 0 holds an empty name and page n is found at index n. The list
    // has five entries for four pages.
    EXPECT_EQ(canvas.ZipPageName(), (QStringList {"", "A.jpg", "b.png", "folder/.hidden.png", "sub/c.PNG"}));
    EXPECT_EQ(canvas.PageTotal(), 4);
}

TEST_F(CanvasSources, AZipPageShowsItsOwnPicture)
{
    const QString zip = folder.filePath(QStringLiteral("pages.zip"));
    // Sorted without case, x.png and X.png are equal and keep their order in the archive, so x.png
    // is page 3 and X.png page 4.
    ASSERT_TRUE(CanvasFixtures::writeZip(zip, {
        {QStringLiteral("one/page.png"), CanvasFixtures::png(Qt::red)},
        {QStringLiteral("two/page.png"), CanvasFixtures::png(Qt::green)},   // the same file name
        {QStringLiteral("x.png"), CanvasFixtures::png(Qt::blue)},
        {QStringLiteral("X.png"), CanvasFixtures::png(Qt::yellow)},         // differs only in case
    }));
    const QString extracted = UserFolders::temporary() + QStringLiteral("/Gorvanel2-temp");
    NewSmartCanvas canvas;
    // The 0 in front is a filler, so that the page number serves as index.
    const QRgb colours[] = {0, qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 0)};
    // Out of order, so that a canvas that merely took the next entry would show the wrong colour.
    for (int page : {3, 1, 2, 4}) {
        EXPECT_TRUE(canvas.GetPageFromFi(zip, page));
        EXPECT_EQ(canvas.SC_Pict().pixel(5, 5), colours[page]) << page;
        // The picture of the page before has to be gone: two entries are both called page.png, and
        // a leftover could be mistaken for the new one.
        EXPECT_EQ(QDir(extracted).entryList(QDir::Files).size(), 1);
    }
    EXPECT_EQ(canvas.PageTotal(), 4);
    // Only pages of a PDF have a number to return; for a zip it is -1 although a page is shown.
    EXPECT_EQ(canvas.ReturnPageNum(), -1);
    EXPECT_FALSE(canvas.PdfOrNot());
    EXPECT_TRUE(dialogs.messages.isEmpty());

    // The archive has four pages. The call is refused with a message, and page 4, shown last,
    // stays on the canvas.
    EXPECT_FALSE(canvas.GetPageFromFi(zip, 5));
    EXPECT_EQ(dialogs.messages, QStringList(QStringLiteral("GetPageFromZipFi: error: pagenum is too big.")));
    EXPECT_EQ(canvas.SC_Pict().pixel(5, 5), colours[4]);
}

TEST_F(CanvasSources, AZipEntryThatIsNoPictureKeepsThePreviousPage)
{
    const QString zip = folder.filePath(QStringLiteral("pages.zip"));
    ASSERT_TRUE(CanvasFixtures::writeZip(zip, {
        {QStringLiteral("a.png"), CanvasFixtures::png(Qt::red)},
        {QStringLiteral("b.png"), "not a picture"},
    }));
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(zip, 1));
    // The name gets the entry into the list, and only reading it shows that it is no picture.
    // Unlike a failed PDF page, this neither empties the canvas nor reports anything.
    EXPECT_FALSE(canvas.GetPageFromFi(zip, 2));
    EXPECT_EQ(canvas.SC_Pict().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_TRUE(dialogs.messages.isEmpty());
}

TEST_F(CanvasSources, AnUnreadableZipIsReported)
{
    const QString zip = folder.filePath(QStringLiteral("broken.zip"));
    QFile file(zip);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no zip archive");
    file.close();
    NewSmartCanvas canvas;
    EXPECT_FALSE(canvas.GetPageFromFi(zip, 1));
    EXPECT_EQ(canvas.PageTotal(), 0);
    ASSERT_EQ(dialogs.messages.size(), 1);
    // Only the fixed opening of the message is compared; what follows it is left open.
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("The zip file could not be read: ")));
}

TEST_F(CanvasSources, APipeInThePlaceOfADocumentIsRefusedBeforeAnyToolRuns)
{
    // pdftocairo, pdfinfo or the zip reader would wait for a writer for ever.
    for (const char* name : {"pipe.pdf", "pipe.zip"}) {
        // Names the pipe in each failure message, since both passes run the same lines.
        SCOPED_TRACE(name);
        const QString pipe = folder.filePath(QString::fromLatin1(name));
        // Creates a named pipe. Opening it to read blocks until someone opens it to write, which
        // nobody does here.
        ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
        // Both passes share the fixture, so what the first one left must not be counted in the
        // second.
        dialogs.messages.clear();
        tools.runs.clear();
        NewSmartCanvas canvas;
        EXPECT_FALSE(canvas.GetPageFromFi(pipe, 1));
        // Had a tool been started on the pipe, it would be recorded here, whether or not it ever
        // ended.
        EXPECT_TRUE(tools.runs.isEmpty());
        ASSERT_EQ(dialogs.messages.size(), 1);
        EXPECT_TRUE(dialogs.messages.first().contains(pipe)) << dialogs.messages.first().toStdString();
    }
}

// --- Picture files --------------------------------------------------------------------

TEST_F(CanvasSources, APictureFileIsShownAsItIs)
{
    const QString picture = folder.filePath(QStringLiteral("page.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(CanvasFixtures::png(Qt::green, QSize(40, 60)));
    file.close();
    const QString unreadable = folder.filePath(QStringLiteral("broken.png"));
    QFile broken(unreadable);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("no picture");
    broken.close();

    NewSmartCanvas canvas;
    EXPECT_TRUE(canvas.GetPictureFromFi(picture));
    EXPECT_EQ(canvas.SC_Pict().size(), QSize(40, 60));
    EXPECT_EQ(canvas.PictureFi(), picture);
    EXPECT_FALSE(canvas.PdfOrNot());
    EXPECT_EQ(canvas.ReturnPageNum(), -1);

    // A file that cannot be read changes nothing: the picture and the path of the last good one
    // both stay.
    EXPECT_FALSE(canvas.GetPictureFromFi(unreadable));
    EXPECT_EQ(canvas.SC_Pict().size(), QSize(40, 60));
    EXPECT_EQ(canvas.PictureFi(), picture);

    // An empty name is no failure but the way to clear the canvas: the call succeeds and the
    // picture is null.
    EXPECT_TRUE(canvas.GetPictureFromFi(QString()));
    EXPECT_TRUE(canvas.SC_Pict().isNull());
}
