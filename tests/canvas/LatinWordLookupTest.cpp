/*
 * Runs the Latin look-up of DictionaryAppWindow against a shell script standing in for the real
 * program. SetUp() writes the script and a settings file naming it before the window is created;
 * mLatinWORDS() or Search() then starts it, and the banner and output are appended to TA. Since
 * the script prints back its folder and arguments, output() can predict the text exactly, while
 * runs.log beside the script tells whether it was started at all.
 */
#include "canvas/DictionaryAppWindow.h"

#include "OpenedProgram.h"
#include "canvas/LatinWordsProgram.h"
#include "canvas/ScriptedDictionary.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

const QString hint = QStringLiteral("Via this window you can search only one dictionary selected on Dictionary.app");
const QString banner = QStringLiteral("✣✣✣✣✣ WORDS Latin-English ✣✣✣✣✣");

// A stand-in for the Latin-dictionary program: it notes every run, fails for
// the word "fail", hangs for "hang", prints sixty lines for "long", and otherwise prints its
// working folder and the arguments it received, one per line in brackets.
const char* fakeWords = R"SH(#!/bin/sh
echo ran >> "$(dirname "$0")/runs.log"
if [ "$1" = fail ]; then exit 3; fi
if [ "$1" = hang ]; then exec sleep 30; fi
if [ "$1" = long ]; then i=0; while [ $i -lt 60 ]; do echo "line $i"; i=$((i+1)); done; exit 0; fi
echo "cwd=$(pwd -P)"
echo "argc=$#"
for a in "$@"; do printf '[%s]\n' "$a"; done
)SH";

class LatinWordLookupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        programPath = QDir(programFolder.path()).filePath(QStringLiteral("words"));
        QFile file(programPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(fakeWords);
        // The file must be closed before it is run: until then the bytes may still be buffered,
        // and a system may refuse to start a file open for writing.
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeSettings(programPath.toUtf8() + "\nhttps://example.org/words\n");
        window = DictionaryAppWindow::instance();
    }

    void writeSettings(const QByteArray& text)
    {
        QFile file(QDir(program.session.home.prefFolder()).filePath(QStringLiteral("LatinWords.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QString output(const QString& word) const
    {
        // The script reports its folder with pwd -P, so links in the temporary path have to be
        // resolved here too.
        return QStringLiteral("cwd=") + QDir(programFolder.path()).canonicalPath() + QStringLiteral("\nargc=1\n[")
               + word + QStringLiteral("]\n");
    }

    bool programRan() const { return QFile::exists(QDir(programFolder.path()).filePath(QStringLiteral("runs.log"))); }

    OpenedProgram program;
    ScriptedDictionary dictionary;
    QTemporaryDir programFolder;
    QString programPath;
    QPointer<DictionaryAppWindow> window;
};

} // namespace

TEST_F(LatinWordLookupTest, TheBannerContinuesTheTextAndTheOutputFollows)
{
    ASSERT_TRUE(window->mLatinWORDS(QStringLiteral("amo")));
    // The banner follows the hint with no line break between them. The script's output ends in its
    // own newline, and two more are added.
    EXPECT_EQ(window->TA->toPlainText(),
              hint + banner + QStringLiteral("\n\n") + output(QStringLiteral("amo")) + QStringLiteral("\n\n"));
}

TEST_F(LatinWordLookupTest, AWordReachesTheProgramUnchangedAsItsOnlyArgument)
{
    // A shell would split, expand or run several of these. argc=1 and the brackets in the expected
    // output prove that each word arrived whole, spaces included.
    const char* words[] = {"it's", "two words", "a;b", "$HOME", "x`touch pwned`", "\"quoted\"", "ünïcödé", "a\\b"};
    for (const char* w : words) {
        const QString word = QString::fromUtf8(w);
        window->TA->clear();
        ASSERT_TRUE(window->mLatinWORDS(word)) << w;
        EXPECT_EQ(window->TA->toPlainText(), banner + QStringLiteral("\n\n") + output(word) + QStringLiteral("\n\n")) << w;
    }
    // The script runs in programFolder, so that is where a touch started by the backquotes would
    // leave its file.
    EXPECT_FALSE(QFile::exists(QDir(programFolder.path()).filePath(QStringLiteral("pwned"))));
}

TEST_F(LatinWordLookupTest, EachLookUpAppendsAndTheViewShowsTheLatest)
{
    // Sixty lines make the text long enough to scroll, so that the second banner can stand at the
    // top of the view.
    ASSERT_TRUE(window->mLatinWORDS(QStringLiteral("long")));
    // The length after one run is the offset where the next banner must begin.
    const int second = int(window->TA->toPlainText().size());
    ASSERT_TRUE(window->mLatinWORDS(QStringLiteral("long")));

    const QString text = window->TA->toPlainText();
    EXPECT_EQ(text.count(banner), 2);
    EXPECT_EQ(text.count(QStringLiteral("line 59\n")), 2);
    EXPECT_EQ(text.indexOf(banner, second), second);
    EXPECT_EQ(window->TA->textCursor().position(), second);

    // The line where the second look-up begins is the first one in view.
    QTextCursor at(window->TA->document());
    at.setPosition(second);
    // cursorRect() counts from the top of the visible area, so a value from 0 to less than one
    // line spacing means the first line in view.
    const int top = window->TA->cursorRect(at).top();
    EXPECT_GE(top, 0);
    EXPECT_LT(top, QFontMetrics(window->TA->font()).lineSpacing());
}

TEST_F(LatinWordLookupTest, FailuresLeaveTheTextAsItWas)
{
    const struct {
        const char* word;
        QByteArray settings;
        bool runs;
    } cases[] = {
        {"fail", {}, true},                                    // the program ends with an error
        {"amo", "/nonexistent/folder/words\n", false},         // the program is missing
        {"-v", {}, false},                                     // would read as an option
        {"--help", {}, false},
    };
    for (const auto& c : cases) {
        // The script logs before it decides to fail, so "fail" counts as a run. A log from an
        // earlier case would be mistaken for a run in this one.
        QFile::remove(QDir(programFolder.path()).filePath(QStringLiteral("runs.log")));
        if (!c.settings.isEmpty())
            writeSettings(c.settings);
        window->TA->setPlainText(QStringLiteral("kept"));
        EXPECT_FALSE(window->mLatinWORDS(QString::fromUtf8(c.word))) << c.word;
        EXPECT_EQ(window->TA->toPlainText(), QStringLiteral("kept")) << c.word;
        EXPECT_EQ(programRan(), c.runs) << c.word;
        EXPECT_TRUE(program.session.dialogs.log.isEmpty()) << "no message";
    }
}

TEST_F(LatinWordLookupTest, AProgramThatHangsIsStoppedAtTheTimeLimit)
{
    LatinWordsProgram words;
    words.program = programPath;
    words.timeoutMs = 300;
    // The script replaces itself with a 30 second sleep, so the 300 ms limit is what ends this
    // call, and nullopt marks the failure.
    EXPECT_EQ(words.lookUp(QStringLiteral("hang")), std::nullopt);
    // The next look-up runs as usual; it gets the usual time, since starting
    // even a short script can take longer than the short limit above on a
    // busy machine.
    words.timeoutMs = LatinWordsProgram().timeoutMs;
    EXPECT_EQ(words.lookUp(QStringLiteral("amo")), output(QStringLiteral("amo")));
}

TEST_F(LatinWordLookupTest, TheProgramIsFoundOnThePathByDefault)
{
    // Without the settings file the program is the bare name "words", which is also the file name
    // SetUp() gave the script.
    QFile::remove(QDir(program.session.home.prefFolder()).filePath(QStringLiteral("LatinWords.txt")));
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", programFolder.path().toUtf8() + ':' + oldPath);
    const bool ran = window->mLatinWORDS(QStringLiteral("amo"));
    // PATH is restored before the assertion, which leaves the function on failure and would pass
    // the changed value on to later tests.
    qputenv("PATH", oldPath);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(window->TA->toPlainText().endsWith(output(QStringLiteral("amo")) + QStringLiteral("\n\n")));
    EXPECT_EQ(LatinWordsProgram::fromPreferences(program.session.home.prefFolder()).program, QStringLiteral("words"));
}

TEST_F(LatinWordLookupTest, SearchWithTheBoxTickedAsksTheProgramInsteadOfTheDictionary)
{
    window->LatinWordCB->setChecked(true);
    ASSERT_TRUE(window->LatinWordCB->isChecked());
    // MyHeight is still 600, so growing back from 300 shows that a Latin search restores the
    // height too.
    window->resize(378, 300);
    window->TF->setText(QStringLiteral("rosa"));
    window->Search();
    EXPECT_TRUE(dictionary.questions.isEmpty());
    EXPECT_TRUE(window->TA->toPlainText().endsWith(output(QStringLiteral("rosa")) + QStringLiteral("\n\n")));
    EXPECT_EQ(window->height(), 600);

    window->TF->setText(QStringLiteral("fail"));
    const QString before = window->TA->toPlainText();
    window->Search();
    EXPECT_EQ(window->TA->toPlainText(), before) << "a failed run shows nothing";
}

TEST_F(LatinWordLookupTest, TickingWithoutTheProgramOffersTheDownloadPageAndUnticks)
{
    const struct {
        bool installed;
        int answer;  // 0 Yes, 1 No
        bool staysTicked;
        bool opensPage;
    } cases[] = {
        {true, 0, true, false},
        {false, 1, false, false},
        {false, 0, false, true},
    };
    for (const auto& c : cases) {
        // The file is rewritten while the window exists: the settings count at the moment of
        // ticking, without a new window.
        writeSettings((c.installed ? programPath.toUtf8() : QByteArray("/nonexistent/words"))
                      + "\nhttps://example.org/words\n");
        program.session.dialogs.log.clear();
        program.session.dialogs.openedUrls.clear();
        program.session.dialogs.questionAnswers.enqueue(c.answer);
        window->LatinWordCB->setChecked(true);

        EXPECT_EQ(window->LatinWordCB->isChecked(), c.staysTicked);
        EXPECT_EQ(program.session.dialogs.log.filter(QStringLiteral("question")),
                  c.installed ? QStringList() : QStringList{QStringLiteral("question: ")});
        EXPECT_EQ(program.session.dialogs.openedUrls,
                  c.opensPage ? QList<QUrl>{QUrl(QStringLiteral("https://example.org/words"))} : QList<QUrl>());
        // Setting a box to the state it already has signals no change, so it must be off before
        // the next case ticks it.
        window->LatinWordCB->setChecked(false);
        // With the program installed no question is asked and the queued answer stays behind; it
        // must not answer the next case.
        program.session.dialogs.questionAnswers.clear();
    }
}
