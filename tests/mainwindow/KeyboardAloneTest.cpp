// The main window used with the keyboard alone and through an assistive
// tool: Tab walks the form's controls in the order they lie on it, Return on
// a library row opens it as a double-click does, and every check box does
// the same whichever road ticks it.
#include "TestLibrary.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "support/app/CheckBoxRoads.h"
#include "support/app/TabChain.h"

#include <QAccessible>
#include <QApplication>
#include <QProgressBar>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

class MainWindowKeyboard : public LibraryWindowTest {
protected:
    void startOver(const QStringList& packages)
    {
        for (const QString& name : packages)
            writePackage({name, TestLibrary::bookLines(), 12});
        start();
        ASSERT_NE(window, nullptr);
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    static void press(Qt::Key key)
    {
        QTest::keyClick(QApplication::focusWidget(), key);
    }
};

} // namespace

TEST_F(MainWindowKeyboard, TabWalksTheLeftHalfTopToBottomThenTheTabBarAndTheRightHalf)
{
    startOver({"Alpha.pkg"});
    window->FileLB()->setFocus();
    // On the file page, the covered controls (the number popup, the web
    // page's button under the library) are out of the chain.
    EXPECT_EQ(TabChain::walk(window), (QStringList{"SearchBT(0)", "SearchTF(0)", "QTabBar", "FiveKCB", "OpenBT",
                                                   "ExportBV", "FileLB"}));

    openFromList("Alpha.pkg");
    QApplication::processEvents();
    window->dataTab(1).controls().LB->setFocus();
    const QStringList forwards{"SearchObjectPU(1)", "SearchObjectPUNum(1)", "ShowIndexBV(1)", "SearchBT(1)",
                               "SearchTF(1)", "QTabBar", "PrevPageBV(1)", "NextPageBV(1)", "PageNumTF(1)",
                               "PageSizeSeg(1)", "LaunchBV(1)", "CameraBV(1)", "CanvasCB(1)", "FindTF(1)",
                               "PDFView(1)", "LB(1)"};
    EXPECT_EQ(TabChain::walk(window), forwards);
    // Shift+Tab walks the same chain back.
    QStringList backwards(forwards.crbegin() + 1, forwards.crend());
    backwards << "LB(1)";
    EXPECT_EQ(TabChain::walk(window, true), backwards);
}

TEST_F(MainWindowKeyboard, ReturnOnALibraryRowOpensItAndSpaceOnOpenOpensTheSelection)
{
    startOver({"Alpha.pkg", "Beta.pkg"});
    window->OpenBT()->setFocus();
    ASSERT_TRUE(TabChain::tabTo(window->FileLB()));
    press(Qt::Key_Home);
    ASSERT_EQ(window->FileLB()->currentItem(), fileRow("Alpha.pkg"));
    press(Qt::Key_Return);
    EXPECT_EQ(window->TB()->panelCount(), 2);
    EXPECT_EQ(window->PDFTb()->value(), 1);

    // Back to the file page by its tab, then Beta by "Open the selection".
    ASSERT_TRUE(TabChain::tabTo(window->PDFTb()->tabBar()));
    press(Qt::Key_Left);
    ASSERT_EQ(window->PDFTb()->value(), 0);
    ASSERT_TRUE(TabChain::tabTo(window->FileLB()));
    press(Qt::Key_Down);
    ASSERT_EQ(window->FileLB()->currentItem(), fileRow("Beta.pkg"));
    ASSERT_TRUE(TabChain::tabTo(window->OpenBT()));
    press(Qt::Key_Space);
    EXPECT_EQ(window->TB()->panelCount(), 3);

    // Enter on the keypad opens as Return does.
    window->FileLB()->setFocus();
    QTest::keyClick(window->FileLB(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(window->TB()->panelCount(), 4);
}

TEST_F(MainWindowKeyboard, EveryBoxDoesWhatItsClickDoesWhicheverRoadTicksIt)
{
    startOver({"Alpha.pkg"});
    openFromList("Alpha.pkg");
    QApplication::processEvents();
    const DataTab& tab = window->dataTab(1);
    const QString marker = session.home.prefFolder() + QStringLiteral("/5K");
    const struct {
        QCheckBox* box;
        std::function<bool()> on;   // what the ticked box has done
    } boxes[] = {
        {window->FiveKCB(), [&] { return QFileInfo::exists(marker); }},
        {tab.controls().CanvasCB, [&] { return tab.pages()->showsCanvas() && tab.controls().FindTF->isHidden(); }},
    };
    for (const auto& b : boxes) {
        // The box is shown on the tab in front.
        window->PDFTb()->setValue(b.box == window->FiveKCB() ? 0 : 1);
        QApplication::processEvents();
        CheckBoxRoads::expectSameByEveryRoad(b.box, b.on, [&] { return !b.on(); });
    }
}

TEST_F(MainWindowKeyboard, TheReadOnlyNumbersAndTheProgressBarHaveNames)
{
    startOver({"Alpha.pkg"});
    openFromList("Alpha.pkg");
    QApplication::processEvents();
    const auto nameOf = [](QWidget* control) {
        return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
    };
    EXPECT_EQ(nameOf(window->dataTab(1).controls().PageNumTF), "Page number");
    EXPECT_EQ(nameOf(window->dataTab(0).controls().ShowIndexBV), "Index");
    EXPECT_EQ(nameOf(window->PB()), "Export progress");
}
