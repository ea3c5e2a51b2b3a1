// Quit, Close Main Window and the menu bar while the main window opens a
// package, searches it or exports: the command is kept and carried out once
// the run has ended, which ends whole.
#include "TestLibrary.h"

#include "app/App.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/TabPanel.h"
#include "shell/MenuRouter.h"
#include "support/app/MenuInput.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

// Each case is a pair: an index into kRuns and the kind of input sent while that run is going. The
// using lines make inherited members public, since the helpers and the lambdas of kRuns stand
// outside the class and reach them through a reference.
class MenuDuringRuns : public LibraryWindowTest,
                       public ::testing::WithParamInterface<std::tuple<int, MenuInput::Kind>> {
public:
    // What the runs below prepare and check.
    using LibraryWindowTest::fileRow;
    using LibraryWindowTest::openFromList;
    using LibraryWindowTest::session;
    using LibraryWindowTest::window;
};

// One long run in three steps: prepare brings the window to the point just before it, start sets
// it off, check looks at its result. The steps return void, which the ASSERT macros inside them
// require.
struct LongRun {
    const char* what;
    std::function<void(MenuDuringRuns&)> prepare;
    std::function<void(MainWindow*)> start;
    std::function<void(MenuDuringRuns&)> check;   // the run ended whole
};

// Both the preparation and the check of the data export take the folder from here, so they can't
// drift apart.
QString exportPlace(const MenuDuringRuns& test)
{
    return test.session.home.path() + QStringLiteral("/Exports");
}

// Makes the row current without opening it; the run's start acts on that selection.
void selectRow(MenuDuringRuns& test, const char* name)
{
    test.window->FileLB()->setCurrentItem(test.fileRow(QString::fromUtf8(name)));
}

// Two panels are the file page and the package's own, so the package is at dataTab(1) afterwards.
void openLong(MenuDuringRuns& test)
{
    test.openFromList(QStringLiteral("Long.pkg"));
    ASSERT_EQ(test.window->TB()->panelCount(), 2);
}

const LongRun kRuns[] = {
    {"opening a package", [](MenuDuringRuns& test) { selectRow(test, "Long.pkg"); },
     [](MainWindow* window) { QTest::mouseClick(window->OpenBT(), Qt::LeftButton); },
     [](MenuDuringRuns& test) {
         ASSERT_EQ(test.window->TB()->panelCount(), 2);
         EXPECT_EQ(test.window->dataTab(1).controls().LB->model()->rowCount(), TestLibrary::kLongBookPages);
     }},
    {"a search",
     [](MenuDuringRuns& test) {
         openLong(test);
         test.window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);   // Contents
         test.window->dataTab(1).controls().SearchTF->setText(QStringLiteral("needle"));
     },
     [](MainWindow* window) { QTest::mouseClick(window->dataTab(1).controls().SearchBT, Qt::LeftButton); },
     [](MenuDuringRuns& test) {
         TreePageListRows rows(test.window->dataTab(1).controls().LB);
         ASSERT_GE(rows.selectedRow(), 0);
         EXPECT_EQ(rows.cellTag(rows.selectedRow(), 0), TestLibrary::kNeedlePage);
     }},
    {"the data export",
     [](MenuDuringRuns& test) {
         // The folder and the queued answer must be ready before the start, as the export asks for
         // its place while it runs.
         QDir().mkpath(exportPlace(test));
         selectRow(test, "Group");
         test.session.dialogs.folderAnswers.enqueue(exportPlace(test));
     },
     [](MainWindow* window) { EXPECT_TRUE(MenuRouter::choose(window, QStringLiteral("FileExportData"))); },
     [](MenuDuringRuns& test) {
         // QDir sorts by name by default, so the expected list can be in a fixed order.
         EXPECT_EQ(QDir(exportPlace(test) + "/ParvelondeDataFolder").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                   (QStringList{"1 A.pkg", "2 B.pkg", "3 C.pkg"}));
     }},
    {"the bookmark export", [](MenuDuringRuns& test) { openLong(test); },
     [](MainWindow* window) { EXPECT_TRUE(MenuRouter::choose(window, QStringLiteral("ListExportasbookmark"))); },
     [](MenuDuringRuns& test) {
         EXPECT_TRUE(QFileInfo::exists(test.session.home.desktop() + QStringLiteral("/Book.pdf")));
         EXPECT_FALSE(test.session.dialogs.messages.filter(QStringLiteral("ブックマーク付きのPDF")).isEmpty())
             << "the export ran to its end";
     }},
};

} // namespace

TEST_P(MenuDuringRuns, TheCommandIsCarriedOutOnceTheRunHasEnded)
{
    const LongRun& run = kRuns[std::get<0>(GetParam())];
    const MenuInput::Kind input = std::get<1>(GetParam());
    writePackage({"Long.pkg", TestLibrary::longBookLines(), 2});
    for (const char* name : {"Group/1 A.pkg", "Group/2 B.pkg", "Group/3 C.pkg"})
        writePackage({name, {"1\tA"}, 1});
    start();
    window->activateWindow();
    // Key presses go to the active window, so the input waits for activation.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    run.prepare(*this);
    App* app = App::instance();
    // Closing may destroy the window; a QPointer then turns null, where the plain pointer would
    // dangle.
    const QPointer<MainWindow> alive(window);

    // Starts as true so that the expectation below holds only if the probe has run and found the
    // program not quitting and the window still there and visible.
    bool carriedOutDuring = true;
    ASSERT_TRUE(MenuInput::sendDuringRun(
        window, input, [&] { run.start(window); },
        [&] { carriedOutDuring = app->isQuitting() || !alive || !alive->isVisible(); }))
        << "the run gave the event loop no turn";
    EXPECT_FALSE(carriedOutDuring) << "nothing is carried out under the run";
    // The check reads the window's controls, so it comes before the waits below, which let the
    // kept command close the window.
    run.check(*this);
    // The close key ends only the window; the other kinds are expected to quit the program.
    if (input == MenuInput::Kind::CloseKey)
        EXPECT_TRUE(QTest::qWaitFor([&] { return !alive || !alive->isVisible(); })) << "the window closed after the run";
    else
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->isQuitting(); })) << "the program quit after the run";
    // The window may be gone by now, so the fixture keeps no pointer to it.
    window = nullptr;
}

// With four runs the range gives 0 to 3, each combined with every kind in kAll; a run added to
// kRuns is picked up by itself.
INSTANTIATE_TEST_SUITE_P(EveryRunAndCommand, MenuDuringRuns,
                         ::testing::Combine(::testing::Range(0, int(std::size(kRuns))),
                                            ::testing::ValuesIn(MenuInput::kAll)),
                         [](const auto& info) {
                             // GoogleTest wants unique names of letters, digits and underscores,
                             // while the joined text, such as "a search_" plus the input's name,
                             // has spaces; hence the pass through testName.
                             return MenuInput::testName(QString::fromUtf8(kRuns[std::get<0>(info.param)].what) + u'_'
                                                        + MenuInput::nameOf(std::get<1>(info.param)));
                         });
