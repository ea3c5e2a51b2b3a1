/*
 * Drives DictionaryAppWindow through its fields, buttons and methods and checks what it shows,
 * asks and saves. The fixture holds the running program, a scripted dictionary that records the
 * questions, and a guarded pointer to the window. A test calls open() first, then types and
 * searches with lookUp() and reads back the questions or the text. Where saved geometry matters,
 * closeWindow() has to come before the preference files are read or the window is opened again,
 * since closing is what writes them.
 */
#include "canvas/DictionaryAppWindow.h"

#include <QAccessible>

#include "OpenedProgram.h"
#include "StandInDict.h"
#include "app/App.h"
#include "canvas/DictClientService.h"
#include "canvas/ScriptedDictionary.h"
#include "mainwindow/MainWindow.h"

#include <QTest>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

const QString hint = QStringLiteral("Via this window you can search only one dictionary selected on Dictionary.app");

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class DictionaryAppWindowTest : public ::testing::Test {
protected:
    QString prefFile(const char* name) const { return QDir(program.session.home.prefFolder()).filePath(QString::fromLatin1(name)); }

    // instance() gives back the same window while it is open, so a fresh one needs closeWindow()
    // first. The guarded pointer turns null by itself on deletion.
    DictionaryAppWindow* open()
    {
        window = DictionaryAppWindow::instance();
        return window;
    }

    void closeWindow()
    {
        window->close();
        // close() alone does not delete the object at once; the pending deletion has to run before
        // the pointer can be null.
        OpenedProgram::deleteClosedWindows();
        ASSERT_TRUE(window.isNull()) << "a closed window is gone";
    }

    void lookUp(const QString& text)
    {
        window->TF->setText(text);
        window->Search();
    }

    QList<int> askedLengths() const
    {
        QList<int> lengths;
        for (const auto& question : dictionary.questions)
            lengths << question.length;
        return lengths;
    }

    // Members are destroyed in reverse order, so program, whose destructor closes any dictionary
    // window still open, goes last.
    OpenedProgram program;
    ScriptedDictionary dictionary;
    QPointer<DictionaryAppWindow> window;
};

} // namespace

TEST_F(DictionaryAppWindowTest, OpensWithItsFormAndHint)
{
    open();
    EXPECT_EQ(window, DictionaryAppWindow::instance());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Dictionary"));
    EXPECT_EQ(window->size(), QSize(378, 600));
    // The strip with the controls takes the top 50 pixels and the text the rest: 50 + 550 = 600.
    EXPECT_EQ(window->TA->geometry(), QRect(0, 50, 378, 550));
    EXPECT_EQ(window->TA->toPlainText(), hint);
    EXPECT_FALSE(window->LatinWordCB->isChecked());
    EXPECT_EQ(window->MyHeight, 600);
    EXPECT_TRUE(window->isVisible());
}

// Each try starts at 0 and is one character shorter than the last. For "example words" the lengths
// run from 13 down to 7, where the part is exactly "example"; length 8 still has the trailing
// space and does not match. When nothing matches, even length 0 is asked before the window gives
// up.
TEST_F(DictionaryAppWindowTest, TriesEverShorterLeadingPartsUntilOneIsKnown)
{
    const struct {
        const char* text;
        const char* known;   // the term the dictionary knows, empty for none
        QList<int> lengths;  // the lengths asked, in order
        const char* shown;
    } cases[] = {
        {"example words", "example", {13, 12, 11, 10, 9, 8, 7}, "an instance"},
        {"abc", "", {3, 2, 1, 0}, "Sorry. No result !"},
        {"whole", "whole", {5}, "an instance"},
        {"ab cd", "a", {5, 4, 3, 2, 1}, "an instance"},
    };
    open();
    for (const auto& c : cases) {
        // One window and one dictionary serve all the cases, so earlier questions and definitions
        // must go first.
        dictionary.questions.clear();
        dictionary.definitions.clear();
        if (*c.known)
            dictionary.definitions.insert(QString::fromUtf8(c.known), QStringLiteral("an instance"));
        lookUp(QString::fromUtf8(c.text));
        EXPECT_EQ(askedLengths(), c.lengths) << c.text;
        for (const auto& question : dictionary.questions)
            EXPECT_EQ(question.start, 0) << c.text;
        EXPECT_EQ(window->TA->toPlainText(), QString::fromUtf8(c.shown)) << c.text;
    }
}

TEST_F(DictionaryAppWindowTest, TellsAWordNotFoundFromADictionaryThatCouldNotBeAsked)
{
    // The `dict` client itself, played by stand-ins.
    DictionaryService::setInstance(nullptr);
    const QString offlineSays = QStringLiteral("Cannot connect to any servers");
    const struct {
        const char* script;   // nullptr: no client on the path
        QString shown;
    } cases[] = {
        {"#!/bin/sh\nprintf 'From The Test Dictionary:\\n  word\\n'\n",
         QStringLiteral("From The Test Dictionary:\n  word")},
        {"#!/bin/sh\necho 'No definitions found' >&2\nexit 20\n", QStringLiteral("Sorry. No result !")},
        {nullptr, DictClientService::notInstalledNotice()},
        {"#!/bin/sh\necho 'Cannot connect to any servers' >&2\nexit 39\n",
         DictClientService::noServerNotice() + u'\n' + offlineSays},
    };
    open();
    for (const auto& c : cases) {
        const StandInDict client(c.script);
        lookUp(QStringLiteral("word"));
        EXPECT_EQ(window->TA->toPlainText(), c.shown);
    }
}

TEST_F(DictionaryAppWindowTest, AWindowClosedDuringALookUpGoesOnceItHasEnded)
{
    open();
    bool closedDuringTheLookUp = false;
    // Runs at the look-up's first turn of the event loop, as a click on the
    // window's close button would.
    QTimer::singleShot(0, window, [this, &closedDuringTheLookUp] {
        // A close during the look-up leaves the window visible, because Search() is still working
        // on the object.
        window->close();
        closedDuringTheLookUp = !window->isVisible();
    });
    lookUp(QStringLiteral("unknown words"));
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(closedDuringTheLookUp);
    // "unknown words" has 13 characters, so lengths 13 down to 0 make 14 questions: the close
    // request did not cut the search short.
    EXPECT_EQ(askedLengths().size(), 14) << "every try was made";
    // The postponed close arrives through the event loop, so the test has to wait for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window || !window->isVisible(); }));
    OpenedProgram::deleteClosedWindows();
    EXPECT_TRUE(window.isNull());
}

TEST_F(DictionaryAppWindowTest, AnEmptyWordDoesNothing)
{
    open();
    // Collapsing first makes an unwanted search visible, as a search would restore the height to
    // 600.
    window->Minimize();
    lookUp(QString());
    EXPECT_TRUE(dictionary.questions.isEmpty());
    EXPECT_EQ(window->TA->toPlainText(), hint);
    EXPECT_EQ(window->height(), 50) << "a collapsed window stays collapsed";
}

TEST_F(DictionaryAppWindowTest, ReturnAndOkSearchButKeypadEnterDoesNot)
{
    open();
    window->TF->setText(QStringLiteral("word"));
    // The keypad key arrives as Key_Enter and the main one as Key_Return; only the latter starts a
    // search.
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\x03"));
    QApplication::sendEvent(window->TF, &enter);
    EXPECT_TRUE(dictionary.questions.isEmpty());

    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(window->TF, &ret);
    // With nothing known, "word" is asked at lengths 4, 3, 2, 1 and 0, hence five questions.
    EXPECT_EQ(dictionary.questions.size(), 5);
    EXPECT_EQ(window->TF->text(), QStringLiteral("word")) << "Return does not reach the field";

    dictionary.questions.clear();
    window->OKBV->click();
    EXPECT_EQ(dictionary.questions.size(), 5);
}

TEST_F(DictionaryAppWindowTest, CollapsesToItsStripAndASearchRestoresTheHeight)
{
    open();
    // Resizing does not change MyHeight, which is still 600, so the search shrinks the window from
    // 750.
    window->resize(378, 750);
    lookUp(QStringLiteral("x"));
    EXPECT_EQ(window->height(), 600) << "a search always returns to MyHeight";

    window->resize(378, 420);
    // Collapsing keeps the current height, here 420, in MyHeight before the window drops to its 50
    // pixel strip.
    window->MinimizeBV->click();
    EXPECT_EQ(window->height(), 50);
    EXPECT_EQ(window->MyHeight, 420);
    EXPECT_EQ(window->TF->geometry(), QRect(113, 26, 265, 22)) << "the strip keeps its controls";

    // A second collapse must not store 50 in MyHeight, or a search could no longer expand the
    // window.
    window->Minimize();
    EXPECT_EQ(window->height(), 50);
    EXPECT_EQ(window->MyHeight, 420) << "collapsing twice keeps the height to return to";

    lookUp(QStringLiteral("x"));
    EXPECT_EQ(window->height(), 420);
    EXPECT_EQ(window->TA->height(), 370);
}

TEST_F(DictionaryAppWindowTest, CollapsingBringsTheCurrentMainWindowForward)
{
    MainWindow* main = App::instance()->currentMainWindow();
    ASSERT_NE(main, nullptr);
    open();
    window->activateWindow();
    // Activation may take effect later, so it is polled. Without this wait the next check could
    // pass before the dictionary window was ever in front.
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return window->isActiveWindow(); }));
    window->Minimize();
    EXPECT_TRUE(OpenedProgram::waitUntil([&] { return main->isActiveWindow(); }));

    App::instance()->pCurrentMainWindowID = -1;
    window->resize(378, 600);
    window->Minimize();
    EXPECT_EQ(window->height(), 50) << "with no main window current it only collapses";
}

TEST_F(DictionaryAppWindowTest, ClosingWritesThePlaceWithoutAFinalLineEnd)
{
    open();
    window->setGeometry(1200, 80, 378, 600);
    closeWindow();
    EXPECT_EQ(readFile(prefFile("DicAppWinPrefs")), QByteArray("1200\n80\n378\n600"));
    EXPECT_FALSE(QFile::exists(prefFile("DitionaryAppWindowPref"))) << "the older file is never created";
}

// The older file decides the opening place whenever it exists, and its lines may end in CR as well
// as LF. Closing writes the newer file in all cases, but rewrites the older one only if it was
// there, with a final newline that the newer one lacks. In the first case 10, 20, 350, 450 wins
// over 100, 200, 300, 400, and both files end up with 15, 26, 350, 450.
TEST_F(DictionaryAppWindowTest, TheOlderPositionFileWinsAndIsKeptInStep)
{
    const struct {
        QByteArray newer, older;
        QRect opened;
    } cases[] = {
        {"100\r\n200\r\n300\r\n400", "10\r20\r350\r450\r", {10, 20, 350, 450}},
        {"100\n200\n300\n400", "", {100, 200, 300, 400}},
        {"", "30\n40\n320\n500\n", {30, 40, 320, 500}},
    };
    for (const auto& c : cases) {
        QFile::remove(prefFile("DicAppWinPrefs"));
        QFile::remove(prefFile("DitionaryAppWindowPref"));
        if (!c.newer.isEmpty())
            writeFile(prefFile("DicAppWinPrefs"), c.newer);
        if (!c.older.isEmpty())
            writeFile(prefFile("DitionaryAppWindowPref"), c.older);
        open();
        EXPECT_EQ(window->geometry(), c.opened) << c.newer.constData() << " / " << c.older.constData();
        // The move makes the values to be written differ from those read, so a file left untouched
        // would be noticed.
        window->setGeometry(c.opened.translated(5, 6));
        closeWindow();

        const QRect closed = c.opened.translated(5, 6);
        const QByteArray lines = QByteArray::number(closed.x()) + '\n' + QByteArray::number(closed.y()) + '\n'
                                 + QByteArray::number(closed.width()) + '\n' + QByteArray::number(closed.height());
        EXPECT_EQ(readFile(prefFile("DicAppWinPrefs")), lines);
        if (c.older.isEmpty())
            EXPECT_FALSE(QFile::exists(prefFile("DitionaryAppWindowPref")));
        else
            EXPECT_EQ(readFile(prefFile("DitionaryAppWindowPref")), lines + '\n');
    }
}

TEST_F(DictionaryAppWindowTest, MissingOrUnreadableValuesReadAsZero)
{
    // 250.9 is cut to 250, while "abc" and the missing fourth line both give 0.
    writeFile(prefFile("DicAppWinPrefs"), "250.9\nabc\n300");
    open();
    // Height 0 is raised to the collapsed strip, the smallest the window can be.
    EXPECT_EQ(window->geometry(), QRect(250, 0, 300, 50));
}

TEST_F(DictionaryAppWindowTest, AWindowClosedCollapsedReopensCollapsedAndExpandsOnSearch)
{
    open();
    window->Minimize();
    // The saved height is now 50, which must not become MyHeight: that has to be 600 again, so
    // that a search can expand the reopened window.
    closeWindow();
    open();
    EXPECT_EQ(window->height(), 50);
    EXPECT_EQ(window->MyHeight, 600);
    lookUp(QStringLiteral("x"));
    EXPECT_EQ(window->height(), 600);
}

TEST_F(DictionaryAppWindowTest, IsAWindowToAssistiveToolsNamedByItsTitle)
{
    open();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.data());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::Window);
    EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Dictionary"));
    // Its controls are still its own children, a word field among them.
    EXPECT_EQ(accessible->indexOfChild(QAccessible::queryAccessibleInterface(window->TF)) >= 0, true);
}
