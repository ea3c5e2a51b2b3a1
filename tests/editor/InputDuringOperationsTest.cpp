// What the user does while the editor numbers, treats or exports a long
// data: the clicks, keys, wheel and drops do not reach the editor or its
// palette, a close waits for the run, and Quit quits once it has ended. The
// run keeps to the data it started on, whole, and no other package changes.
#include "EditorFixture.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorPageSection.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "platform/BevelButton.h"
#include "editor/DrawWin.h"
#include "editor/ReplaceWin.h"
#include "platform/LongOperation.h"
#include "shell/MenuRouter.h"
#include "support/app/FirstTurn.h"
#include "support/app/AssistiveTool.h"
#include "support/app/PopupChoice.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QMenu>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPdfDocument>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>

#include <functional>

namespace {

constexpr int kRows = 2000;

// A row per page with a contents text, no book page.
QByteArray rowsOfText(int count)
{
    QByteArray data;
    for (int row = 1; row <= count; ++row)
        data += "\tcontents of row " + QByteArray::number(row) + '\n';
    return data;
}

class InputDuringOperations : public EditorTest {
protected:
    void SetUp() override
    {
        other = makePackage(QStringLiteral("Other"), "1\tkept\n", 1);
        otherBefore = readFile(other + QStringLiteral("/Data.txt"));
        package = makePackage(QStringLiteral("Long"), rowsOfText(kRows), kRows);
        openEditor();
        ASSERT_NE(editor, nullptr);
        editor->dataSection().mOpenData(package);
        ASSERT_EQ(editor->pageTable().rowCount(), kRows);
        session.dialogs.log.clear();
    }

    // Calls `meanwhile` at the run's first turn of the event loop (not at a
    // turn taken before the run, such as while a popup's list opens), then
    // starts the run with `start`; fails when the run gave the event loop no turn.
    void runWhile(const std::function<void()>& start, const std::function<void()>& meanwhile)
    {
        ASSERT_TRUE(FirstTurn::during(start, meanwhile)) << "the run gave the event loop no turn";
    }

    // Every kind of input a user could give the editor and its palette (Quit,
    // which waits for the run and is then carried out, has its own test).
    void actOnTheEditor()
    {
        session.dialogs.folderAnswers.enqueue(other);
        QTest::mouseClick(editor->dataSection().EditDATABV(), Qt::LeftButton);        // Open ...
        QTest::mouseClick(editor->PushButton1(), Qt::LeftButton);       // Close
        QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("typed"));
        QWheelEvent wheel(QPointF(5, 5), editor->range().SpecialFuncPU()->mapToGlobal(QPointF(5, 5)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(editor->range().SpecialFuncPU(), &wheel);
        QMimeData pdf;
        pdf.setUrls({QUrl::fromLocalFile(makePdf(QStringLiteral("Dropped.pdf"), 1))});
        QDragEnterEvent enter(QPoint(500, 300), Qt::CopyAction, &pdf, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &enter);
        QDropEvent drop(QPointF(500, 300), Qt::CopyAction, &pdf, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor, &drop);
        if (DrawWin* palette = DrawWin::existing())
            QTest::keyClicks(palette->findChild<QLineEdit*>(QStringLiteral("TA")), QStringLiteral("typed"));
    }

    // What an assistive tool does meanwhile, with no input event: presses
    // Open ... (answered with the other package) and Close, pastes through the
    // paste button's menu, ticks a box and sets the entry and addition fields.
    void actThroughAccessibility()
    {
        session.dialogs.folderAnswers.enqueue(other);
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
        EXPECT_TRUE(AssistiveTool::press(editor->dataSection().EditDATABV()));
        EXPECT_TRUE(AssistiveTool::press(editor->PushButton1()));
        QMenu* paste = editor->rowsSection().DataPasteBV()->menu();
        EXPECT_TRUE(AssistiveTool::choose(paste, paste->actions().value(0)));
        EXPECT_TRUE(AssistiveTool::toggle(editor->SwitchModeCB()));
        EXPECT_TRUE(AssistiveTool::setText(editor->entry().ContentsTF(), QStringLiteral("typed")));
        EXPECT_TRUE(AssistiveTool::setText(editor->entry().AddTF1(), QStringLiteral("typed")));
    }

    // What no run asked for has not happened: the editor is open on its
    // package, its fields and box as they were, and no other package changed.
    void expectNothingElseHappened(bool switchedBefore, int ownFolderChoosers = 0)
    {
        EXPECT_TRUE(editor->isVisible()) << "Close was refused";
        EXPECT_EQ(editor->pDataFi(), package + QStringLiteral("/Data.txt")) << "Open ... was refused";
        EXPECT_EQ(editor->SwitchModeCB()->isChecked(), switchedBefore);
        EXPECT_EQ(editor->pageSection().pViewMode, switchedBefore ? 1 : 0) << "the box put back and the display agree";
        EXPECT_FALSE(editor->entry().ContentsTF()->text().contains(QStringLiteral("typed")));
        EXPECT_FALSE(editor->entry().AddTF1()->text().contains(QStringLiteral("typed")));
        for (int row = 0; row < editor->pageTable().rowCount(); ++row) {
            if (editor->pageTable().contents(row).contains(QStringLiteral("pasted"))) {
                ADD_FAILURE() << "pasted into row " << row;
                break;
            }
        }
        EXPECT_FALSE(dataTxt().contains("pasted"));
        EXPECT_EQ(readFile(other + QStringLiteral("/Data.txt")), otherBefore);
        EXPECT_EQ(session.dialogs.log.filter(QStringLiteral("chooseFolder")).size(), ownFolderChoosers);
    }

    // Calls `act` with the find-and-replace window once it is up.
    void onceReplaceWindowIsUp(const std::function<void(ReplaceWin*)>& act)
    {
        auto* poll = new QTimer(editor);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [act, poll] {
            ReplaceWin* window = ReplaceWin::existing();
            if (!window || !window->isVisible())
                return;
            poll->stop();
            act(window);
        });
        poll->start();
    }

    void expectNoOtherPackageChanged()
    {
        EXPECT_EQ(readFile(other + QStringLiteral("/Data.txt")), otherBefore);
        EXPECT_FALSE(QDir(library()).exists(QStringLiteral("Dropped.pkg")));
        EXPECT_TRUE(session.dialogs.log.filter(QStringLiteral("chooseFolder")).isEmpty());
    }

    QByteArray dataTxt() const { return readFile(package + QStringLiteral("/Data.txt")); }

    QString package;
    QString other;
    QByteArray otherBefore;
};

} // namespace

TEST_F(InputDuringOperations, WriteNumbersItsOwnDataWholeWhateverTheUserDoes)
{
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(kRows));
    editor->range().InitialValueTF()->setText(QStringLiteral("1"));
    const QPointer<EditWindow> alive(editor);
    runWhile([this] { QTest::mouseClick(editor->range().PdfPageBT(), Qt::LeftButton); }, [this] { actOnTheEditor(); });
    ASSERT_FALSE(alive.isNull());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_EQ(editor->pDataFi(), package + QStringLiteral("/Data.txt"));
    const QList<QByteArray> lines = dataTxt().split('\n');
    ASSERT_EQ(lines.size(), kRows + 1);
    EXPECT_EQ(lines.at(0), "1\tcontents of row 1");
    EXPECT_EQ(lines.at(kRows - 1), QByteArray::number(kRows) + "\tcontents of row " + QByteArray::number(kRows));
    EXPECT_EQ(editor->entry().ContentsTF()->text().contains(QStringLiteral("typed")), false);
    expectNoOtherPackageChanged();

    // The editor takes input again once the run is over.
    session.dialogs.folderAnswers.enqueue(other);
    QTest::mouseClick(editor->dataSection().EditDATABV(), Qt::LeftButton);
    EXPECT_EQ(editor->pDataFi(), other + QStringLiteral("/Data.txt"));
}

TEST_F(InputDuringOperations, TheEditorClosedDuringWriteClosesOnceTheRowsAreSaved)
{
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(kRows));
    editor->range().InitialValueTF()->setText(QStringLiteral("1"));
    const QPointer<EditWindow> alive(editor);
    bool closedDuringTheRun = false;
    runWhile([this] { QTest::mouseClick(editor->range().PdfPageBT(), Qt::LeftButton); },
             [&] {
                 editor->close();
                 closedDuringTheRun = alive.isNull() || !editor->isVisible();
             });
    EXPECT_FALSE(closedDuringTheRun);
    const QList<QByteArray> lines = dataTxt().split('\n');
    ASSERT_EQ(lines.size(), kRows + 1);
    EXPECT_EQ(lines.at(kRows - 1).left(5), QByteArray::number(kRows) + "\t");
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull() || !alive->isVisible(); }));
    flush();
    editor = nullptr;
    expectNoOtherPackageChanged();
}

TEST_F(InputDuringOperations, QuitDuringAPageExportQuitsOnceEveryPageIsWritten)
{
    // "Export all pages" of the Special popup, over the whole list.
    const int pages = 60;
    package = makePackage(QStringLiteral("Pages"), rowsOfText(pages), pages);
    editor->dataSection().mOpenData(package);
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(pages));
    App* application = App::instance();
    bool quitDuringTheRun = false;
    runWhile([this] { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 13)); },
             [&] {
                 MenuRouter::choose(editor, QStringLiteral("FileQuit"));
                 quitDuringTheRun = application->isQuitting();
             });
    EXPECT_FALSE(quitDuringTheRun);
    const QStringList written = QDir(session.home.desktop()).entryList(QDir::Files);
    ASSERT_EQ(written, QStringList{QStringLiteral("Pages.pdf")});
    QPdfDocument copy;
    copy.load(QDir(session.home.desktop()).filePath(written.first()));
    EXPECT_EQ(copy.pageCount(), pages) << "the export ran to its end";
    EXPECT_TRUE(QTest::qWaitFor([&] { return application->isQuitting(); }));
    editor = nullptr;
}

TEST_F(InputDuringOperations, CancelStopsAFindAndReplacePassAndOnlyCancelTakesInputMeanwhile)
{
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(kRows));
    int pressesOfOk = 0;
    // Once the window is up: OK, and during its pass, OK again, a key in the
    // find field, then Cancel.
    onceReplaceWindowIsUp([&](ReplaceWin* window) {
        window->TF(0)->setText(QStringLiteral("contents"));
        window->TF(1)->setText(QStringLiteral("text"));
        QObject::connect(window->ReplaceBT(), &QPushButton::clicked, [&] { ++pressesOfOk; });
        QTimer::singleShot(0, window, [window] {
            QTest::mouseClick(window->ReplaceBT(), Qt::LeftButton);
            QTest::keyClicks(window->TF(0), QStringLiteral("xyz"));
            QTest::mouseClick(window->PushButton1(), Qt::LeftButton);
        });
        QTest::mouseClick(window->ReplaceBT(), Qt::LeftButton);
    });
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 1));   // "Replace all within several pages ..."
    flush();
    EXPECT_EQ(pressesOfOk, 1) << "OK pressed during the pass does not start another";
    EXPECT_EQ(ReplaceWin::existing(), nullptr) << "Cancel closed the window after the pass";
    EXPECT_EQ(editor->pageTable().contents(0), QStringLiteral("text of row 1"));
    EXPECT_EQ(editor->pageTable().contents(kRows - 1), QStringLiteral("contents of row %1").arg(kRows))
        << "the pass stopped at Cancel";
    expectNoOtherPackageChanged();
}

TEST_F(InputDuringOperations, WhatAnAssistiveToolAsksDuringARunIsRefusedAndTheRunKeepsItsData)
{
    static constexpr int pages = 40;
    const QString prefix = QStringLiteral("<");
    const struct {
        const char* what;
        int rows;   // of the package run on
        std::function<void(EditWindow*)> start;
        std::function<void(const QList<QByteArray>& lines)> check;
        int folderChoosers = 0;   // that the run asks itself
    } runs[] = {
        {"Write", kRows,
         [](EditWindow* editor) {
             editor->range().InitialValueTF()->setText(QStringLiteral("1"));
             QTest::mouseClick(editor->range().PdfPageBT(), Qt::LeftButton);
         },
         [](const QList<QByteArray>& lines) {
             EXPECT_EQ(lines.at(0), "1\tcontents of row 1");
             EXPECT_EQ(lines.at(kRows - 1), QByteArray::number(kRows) + "\tcontents of row " + QByteArray::number(kRows));
         }},
        {"Add to the whole contents", kRows,
         [](EditWindow* editor) { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 8)); },
         [](const QList<QByteArray>& lines) {
             EXPECT_EQ(lines.at(0), "\t<contents of row 1");
             EXPECT_EQ(lines.at(kRows - 1), "\t<contents of row " + QByteArray::number(kRows));
         }},
        {"Export all pages", pages,
         [](EditWindow* editor) { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 13)); },
         [this](const QList<QByteArray>& lines) {
             EXPECT_EQ(lines.at(pages - 1), "\tcontents of row " + QByteArray::number(pages));
             QPdfDocument copy;
             copy.load(QDir(session.home.desktop()).filePath(QStringLiteral("Run2.pdf")));
             EXPECT_EQ(copy.pageCount(), pages) << "the export ran to its end";
         }},
        {"Sibling export without page images", pages,
         [this](EditWindow* editor) {
             const QString place = session.home.path() + QStringLiteral("/Exports");
             QDir().mkpath(place);
             session.dialogs.folderAnswers.enqueue(place);
             // A PDFtk that takes its time to answer the export's probe: the
             // export waits for it, giving the event loop turns.
             const QString bin = session.home.path() + QStringLiteral("/bin");
             QDir().mkpath(bin);
             QFile pdftk(bin + QStringLiteral("/pdftk"));
             ASSERT_TRUE(pdftk.open(QIODevice::WriteOnly));
             pdftk.write("#!/bin/sh\nsleep 0.5\necho SYNOPSIS\n");
             pdftk.close();
             pdftk.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
             const QByteArray path = qgetenv("PATH");
             qputenv("PATH", QFile::encodeName(bin) + ':' + path);
             ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 21));
             qputenv("PATH", path);
         },
         [this](const QList<QByteArray>& lines) {
             for (int row = 0; row < pages; ++row)
                 EXPECT_EQ(lines.at(row), "\tcontents of row " + QByteArray::number(row + 1));
             EXPECT_FALSE(session.dialogs.messages.isEmpty()) << "the export reported its end";
             EXPECT_FALSE(QDir(session.home.path() + QStringLiteral("/Exports")).isEmpty()) << "the export wrote";
         },
         1},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        package = makePackage(QStringLiteral("Run%1").arg(&run - runs), rowsOfText(run.rows), run.rows);
        editor->dataSection().mOpenData(package);
        ASSERT_EQ(editor->pageTable().rowCount(), run.rows);
        editor->range().StartTF()->setText(QStringLiteral("1"));
        editor->range().EndTF()->setText(QString::number(run.rows));
        editor->entry().AddTF1()->setText(prefix);
        editor->entry().AddTF2()->setText(QString());
        const bool switched = editor->SwitchModeCB()->isChecked();
        session.dialogs.log.clear();
        // The answer to a refused Open ... was never taken.
        session.dialogs.folderAnswers.clear();
        runWhile([&] { run.start(editor); }, [this] { actThroughAccessibility(); });
        flush();
        const QList<QByteArray> lines = dataTxt().split('\n');
        ASSERT_EQ(lines.size(), run.rows + 1);
        run.check(lines);
        expectNothingElseHappened(switched, run.folderChoosers);
        EXPECT_EQ(editor->entry().AddTF1()->text(), prefix);
    }
}

TEST_F(InputDuringOperations, DuringAFindAndReplacePassAnAssistiveToolReachesOnlyCancel)
{
    editor->range().StartTF()->setText(QStringLiteral("1"));
    editor->range().EndTF()->setText(QString::number(kRows));
    const bool switched = editor->SwitchModeCB()->isChecked();
    int passes = 0;
    QString findTextDuring;
    onceReplaceWindowIsUp([&](ReplaceWin* window) {
        // The window's own fields and OK take the tool while no pass runs.
        EXPECT_TRUE(AssistiveTool::setText(window->TF(0), QStringLiteral("contents")));
        EXPECT_TRUE(AssistiveTool::setText(window->TF(1), QStringLiteral("text")));
        QObject::connect(window->ReplaceBT(), &QPushButton::clicked, [&] { ++passes; });
        // During the pass (its first row replaced): the editor, OK again and
        // the find field, then Cancel.
        auto* duringThePass = new QTimer(window);
        duringThePass->setInterval(0);
        QObject::connect(duringThePass, &QTimer::timeout, window, [&, window, duringThePass] {
            if (!editor->pageTable().contents(0).startsWith(QStringLiteral("text")))
                return;
            duringThePass->stop();
            actThroughAccessibility();
            EXPECT_TRUE(AssistiveTool::press(window->ReplaceBT()));
            EXPECT_TRUE(AssistiveTool::setText(window->TF(0), QStringLiteral("xyz")));
            findTextDuring = window->TF(0)->text();
            EXPECT_TRUE(AssistiveTool::press(window->PushButton1()));
        });
        duringThePass->start();
        EXPECT_TRUE(AssistiveTool::press(window->ReplaceBT()));
    });
    ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), 1));   // "Replace all within several pages ..."
    flush();
    EXPECT_EQ(passes, 2) << "OK was pressed again";
    EXPECT_EQ(findTextDuring, QStringLiteral("contents")) << "the find text stays as the pass began";
    EXPECT_EQ(ReplaceWin::existing(), nullptr) << "Cancel closed the window after the pass";
    EXPECT_EQ(editor->pageTable().contents(0), QStringLiteral("text of row 1"));
    EXPECT_EQ(editor->pageTable().contents(kRows - 1), QStringLiteral("contents of row %1").arg(kRows))
        << "the pass stopped at Cancel, and no second pass ran";
    expectNothingElseHappened(switched);
}
