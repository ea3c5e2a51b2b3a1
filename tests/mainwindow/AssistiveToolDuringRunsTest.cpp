// What an assistive tool asks of the main window while it opens a package,
// searches a long book or exports a folder: the press of "Open the
// selection", a ticked box and a field's new text come with no input event,
// and are refused with nothing changed; the run ends as it would alone.
#include "TestLibrary.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/TabPanel.h"
#include "platform/core/EventLoop.h"
#include "shell/MenuRouter.h"
#include "support/app/AssistiveTool.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <functional>

using TestLibrary::kNeedlePage;
using TestLibrary::longBookLines;

namespace {

class AssistiveToolDuringRuns : public LibraryWindowTest {
protected:
    QString exportPlace() const { return session.home.path() + QStringLiteral("/Exports"); }

    // Runs `start` with an assistive tool acting on the window at the run's
    // first turn of the event loop, and on the data tab's search field at the
    // first turn that finds it made.
    void runWhileActedOn(const std::function<void()>& start)
    {
        bool pressed = false;
        bool typed = false;
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!EventLoop::yielding())
                return;
            if (!pressed) {
                pressed = true;
                EXPECT_TRUE(AssistiveTool::press(window->OpenBT()));
                EXPECT_TRUE(AssistiveTool::toggle(window->FiveKCB()));
            }
            if (!typed && window->TB()->panelCount() > 1 && window->dataTab(1).controls().SearchTF) {
                typed = true;
                EXPECT_TRUE(AssistiveTool::setText(window->dataTab(1).controls().SearchTF, QStringLiteral("hay")));
            }
            if (pressed && typed)
                watch.stop();
        });
        watch.start();
        start();
        EXPECT_TRUE(pressed) << "the run gave the event loop no turn";
        EXPECT_TRUE(typed) << "no turn came with the data tab made";
    }
};

} // namespace

TEST_F(AssistiveToolDuringRuns, EachRunEndsAsItWouldAloneAndNothingElseHappens)
{
    writePackage({"Long.pkg", longBookLines(), 2});
    for (const char* name : {"Group/1 A.pkg", "Group/2 B.pkg", "Group/3 C.pkg"})
        writePackage({name, {"1\tA"}, 1});
    QDir().mkpath(exportPlace());
    start();
    const auto selectRow = [this](const char* name) { window->FileLB()->setCurrentItem(fileRow(name)); };
    const struct {
        const char* what;
        std::function<void()> prepare;
        std::function<void()> start;
        int tabs;   // the file page and the data tabs, after the run
        std::function<void()> check;
    } runs[] = {
        {"opening a package", [&] { selectRow("Long.pkg"); },
         [this] { window->OpenBT()->click(); }, 2,
         [this] {
             EXPECT_GT(window->dataTab(1).controls().LB->model()->rowCount(), 0);
             EXPECT_EQ(window->dataTab(1).controls().SearchTF->text(), "");
         }},
        {"a search",
         [this] {
             window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);   // Contents
             window->dataTab(1).controls().SearchTF->setText(QStringLiteral("needle"));
         },
         [this] { window->dataTab(1).controls().SearchBT->click(); }, 2,
         [this] {
             EXPECT_EQ(window->dataTab(1).controls().SearchTF->text(), "needle");
             TreePageListRows rows(window->dataTab(1).controls().LB);
             ASSERT_GE(rows.selectedRow(), 0);
             EXPECT_EQ(rows.cellTag(rows.selectedRow(), 0), kNeedlePage);
         }},
        {"an export",
         [&] {
             window->TB()->setValue(0);
             selectRow("Group");
             session.dialogs.folderAnswers.enqueue(exportPlace());
         },
         [this] { EXPECT_TRUE(MenuRouter::choose(window, "FileExportData")); }, 2,
         [this] {
             EXPECT_EQ(QDir(exportPlace() + "/ParvelondeDataFolder").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                       (QStringList{"1 A.pkg", "2 B.pkg", "3 C.pkg"}));
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        run.prepare();
        const bool ticked = window->FiveKCB()->isChecked();
        session.dialogs.messages.clear();
        runWhileActedOn(run.start);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->TB()->panelCount(), run.tabs) << "the press of Open was refused";
        EXPECT_EQ(window->FiveKCB()->isChecked(), ticked);
        EXPECT_TRUE(session.dialogs.messages.filter("Erreur:").isEmpty());
        run.check();
    }
}
