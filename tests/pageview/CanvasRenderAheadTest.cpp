// The canvas renders the pages beside the one shown while the reader looks
// at it: stepping at reading pace shows a page that is ready, no page is
// rendered twice, a failed run ahead says nothing, and no run outlives the
// canvas.
//
// The renderer the canvas finds is a small script that writes the page it is
// asked for into a log and then runs the real pdftocairo, so that the log
// holds every render, those ahead and those of the page shown alike.
#include "CanvasFixtures.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/core/OutsideTools.h"
#include "platform/core/ScriptedDialogs.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// The system's tools, with the renderer's candidates answered by the test.
class RendererTools : public SystemOutsideTools {
public:
    RendererTools() { OutsideTools::setInstance(this); }
    ~RendererTools() override { OutsideTools::setInstance(nullptr); }
    QStringList candidates(const QString& name) override
    {
        return name == QLatin1String("pdftocairo") ? QStringList(renderer) : SystemOutsideTools::candidates(name);
    }
    QString renderer;
};

// The processes this test program started and that have not been reaped.
QList<int> childProcesses()
{
    QList<int> children;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold blanks, so read after its ")".
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields.at(1).toInt() == int(::getpid()))
            children.append(entry.toInt());
    }
    return children;
}

class CanvasRenderAhead : public ::testing::Test {
protected:
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    RendererTools tools;
    QString realRenderer;
    QString book;
    const int timeLimit = SystemOutsideTools::standardTimeLimit();

    void SetUp() override
    {
        const QStringList found = SystemOutsideTools().candidates(QStringLiteral("pdftocairo"));
        const QStringList counters = SystemOutsideTools().candidates(QStringLiteral("pdfinfo"));
        if (found.isEmpty() || counters.isEmpty())
            GTEST_SKIP() << "pdftocairo or pdfinfo is not installed";
        realRenderer = found.last();
        QDir(folder.path()).mkpath(QStringLiteral("bin"));
        writeScript(QStringLiteral("bin/pdfinfo"), QStringLiteral("exec '%1' \"$@\"\n").arg(counters.last()));
        book = folder.filePath(QStringLiteral("book.pdf"));
        ASSERT_TRUE(CanvasFixtures::writeNumberedPdf(book, 12));
        useRenderer();
    }
    void TearDown() override { SystemOutsideTools::setStandardTimeLimit(timeLimit); }

    void writeScript(const QString& name, const QString& body)
    {
        QFile script(folder.filePath(name));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly | QIODevice::Truncate));
        script.write(("#!/bin/sh\n" + body).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // The renderer logs the page ($3, after "-png -f"), does `before` (a shell
    // line that sees the page as $3), then renders it.
    void useRenderer(const QString& before = {})
    {
        writeScript(QStringLiteral("bin/pdftocairo"),
                    QStringLiteral("echo \"$3\" >> '%1'\n%2\nexec '%3' \"$@\"\n")
                        .arg(folder.filePath(QStringLiteral("renders.log")), before, realRenderer));
        tools.renderer = folder.filePath(QStringLiteral("bin/pdftocairo"));
    }
    // Every page rendered so far, in order of page numbers: the runs ahead
    // start together, so the order of their log lines is not theirs.
    QList<int> renders() const
    {
        QFile log(folder.filePath(QStringLiteral("renders.log")));
        QList<int> pages;
        if (log.open(QIODevice::ReadOnly)) {
            for (const QByteArray& line : log.readAll().split('\n')) {
                if (!line.isEmpty())
                    pages.append(line.toInt());
            }
        }
        std::sort(pages.begin(), pages.end());
        return pages;
    }
    static bool readyBeside(const NewSmartCanvas& canvas)
    {
        const int page = canvas.PageNum();
        return (page == canvas.PageTotal() || canvas.PageReadyAhead(page + 1))
            && (page == 1 || canvas.PageReadyAhead(page - 1));
    }
    // Steps as the reader does: the step, then a pause in which the event
    // loop runs until the pages beside are ready.
    static void step(NewSmartCanvas& canvas, int by)
    {
        canvas.PageManipulation(by);
        ASSERT_TRUE(QTest::qWaitFor([&] { return readyBeside(canvas); }, 20000)) << canvas.PageNum();
    }
};

} // namespace

TEST_F(CanvasRenderAhead, ThePagesBesideAreReadyWhenSteppedTo)
{
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    // Nothing runs ahead before the event loop has had its turn.
    EXPECT_EQ(renders(), QList<int>{5});
    ASSERT_TRUE(QTest::qWaitFor([&] { return readyBeside(canvas); }, 20000));
    EXPECT_EQ(renders(), (QList<int>{4, 5, 6}));

    canvas.PageManipulation(1);
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 6);
    EXPECT_EQ(canvas.PageNum(), 6);
    canvas.PageManipulation(-1);
    canvas.PageManipulation(-1);
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 4);
    EXPECT_EQ(renders(), (QList<int>{4, 5, 6}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasRenderAhead, ReadingBackAndForthRendersEachPageOnce)
{
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readyBeside(canvas); }, 20000));
    for (int by : {1, -1, -1, 1, -2, 2}) {
        step(canvas, by);
        EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), canvas.PageNum());
    }
    // 5 6 5 4 5, then the first and the last page, each with the pages beside.
    EXPECT_EQ(renders(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 11, 12}));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasRenderAhead, APageStillBeingRenderedAheadIsWaitedForNotRenderedAgain)
{
    useRenderer(QStringLiteral("[ \"$3\" = 5 ] || sleep 0.4"));
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    QTest::qWait(50);
    ASSERT_FALSE(canvas.PageReadyAhead(6));
    canvas.PageManipulation(1);
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 6);
    EXPECT_EQ(renders().count(6), 1);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasRenderAhead, AFailedRunAheadIsSilentAndThePageItselfReportsIt)
{
    useRenderer(QStringLiteral("[ \"$3\" = 5 ] || exit 3"));
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return renders().size() == 3 && childProcesses().isEmpty(); }, 20000));
    QTest::qWait(20);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
    EXPECT_FALSE(canvas.PageReadyAhead(6));

    // The step renders the page again, and that render says what went wrong.
    canvas.PageManipulation(1);
    EXPECT_TRUE(canvas.SC_Pict().isNull());
    EXPECT_EQ(renders().count(6), 2);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages.first().startsWith(QStringLiteral("The pdf image is not available: ")));
}

TEST_F(CanvasRenderAhead, ARunAheadThatHangsIsEndedAtTheTimeLimit)
{
    useRenderer(QStringLiteral("[ \"$3\" = 5 ] || exec sleep 30"));
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    // The runs ahead start with the event loop, under the limit then in force.
    SystemOutsideTools::setStandardTimeLimit(400);
    ASSERT_TRUE(QTest::qWaitFor([&] { return renders().size() == 3; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([] { return childProcesses().isEmpty(); }, 10000));
    EXPECT_FALSE(canvas.PageReadyAhead(4));
    EXPECT_FALSE(canvas.PageReadyAhead(6));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasRenderAhead, NoRunOutlivesTheWindowOfItsCanvas)
{
    useRenderer(QStringLiteral("[ \"$3\" = 5 ] || exec sleep 30"));
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<NewSmartCanvas> canvas = new NewSmartCanvas(window);
    window->show();
    ASSERT_TRUE(canvas->GetPageFromFi(book, 5));
    ASSERT_TRUE(QTest::qWaitFor([] { return childProcesses().size() == 2; }, 20000));

    window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return canvas.isNull(); }, 5000));
    EXPECT_TRUE(childProcesses().isEmpty());
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join('\n').toStdString();
}

TEST_F(CanvasRenderAhead, AnotherFileOrTheSameFileWrittenAnewStartsAfresh)
{
    NewSmartCanvas canvas;
    ASSERT_TRUE(canvas.GetPageFromFi(book, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return readyBeside(canvas); }, 20000));

    // The same path written anew: its page 6 is rendered from the new file.
    QFile::remove(book);
    ASSERT_TRUE(CanvasFixtures::writeNumberedPdf(book, 40));
    QFile(book).setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
    canvas.GetPageFromFi(book, 6);
    EXPECT_EQ(canvas.PageTotal(), 40);
    ASSERT_TRUE(QTest::qWaitFor([&] { return readyBeside(canvas); }, 20000));

    // Another file: its page 7 is its own.
    const QString other = folder.filePath(QStringLiteral("other.pdf"));
    ASSERT_TRUE(CanvasFixtures::writeNumberedPdf(other, 9));
    canvas.GetPageFromFi(other, 7);
    EXPECT_EQ(CanvasFixtures::pageNumberIn(canvas.SC_Pict()), 7);
    EXPECT_EQ(renders(), (QList<int>{4, 5, 5, 6, 6, 7, 7}));
}
