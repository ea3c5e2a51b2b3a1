// Tab > Left and Right, PDF > Go back and Go forward, and the page counter.
#include "TestLibrary.h"

#include "shell/MenuRouter.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

namespace {

class TabCyclingTest : public LibraryWindowTest {
protected:
    // Opens `count` books of `pages` pages each, "1 Book.pkg", "2 Book.pkg"...
    void openBooks(int count, int pages = 12)
    {
        for (int i = 1; i <= count; ++i)
            writePackage({QStringLiteral("%1 Book.pkg").arg(i), TestLibrary::bookLines(), pages});
        start();
        // The tests refresh the counter themselves (see counter()): the
        // window's own half-second refresh would otherwise write a tab's
        // counter whenever opening the books takes long enough on a busy
        // machine for it to come round while that tab is in front.
        window->Timer2()->stop();
        for (int i = 1; i <= count; ++i)
            openFromList(QStringLiteral("%1 Book.pkg").arg(i));
    }
    int afterChoosing(const char* item, int from)
    {
        window->PDFTb()->setValue(from);
        EXPECT_TRUE(MenuRouter::choose(window, item) || from == 0);
        return window->PDFTb()->value();
    }
    QString counter(int tab)
    {
        window->Timer2_Action();
        return window->dataTab(tab).controls().PageNumTF->text();
    }
};

} // namespace

TEST_F(TabCyclingTest, LeftAndRightRunRoundTheDataTabsOnly)
{
    openBooks(3);
    const struct {
        const char* item;
        int from;
        int to;
    } cases[] = {
        {"TabLeft", 1, 3}, {"TabRight", 3, 1}, {"TabLeft", 2, 1}, {"TabRight", 2, 3},
        {"TabLeft", 3, 2}, {"TabRight", 1, 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(afterChoosing(c.item, c.from), c.to) << c.item << " from " << c.from;
        // Both halves and the current index follow.
        EXPECT_EQ(window->TB()->value(), c.to);
        EXPECT_EQ(window->pCurrentIDIndex, c.to);
    }
    // From the file page (where the items are disabled) the handlers would
    // still never choose it.
    window->PDFTb()->setValue(0);
    window->_TabLeft_Action();
    EXPECT_EQ(window->PDFTb()->value(), 3);
    window->PDFTb()->setValue(0);
    window->_TabRight_Action();
    EXPECT_EQ(window->PDFTb()->value(), 1);
}

TEST_F(TabCyclingTest, WithOneDataTabOrNoneNothingChanges)
{
    writePackage({"1 Book.pkg", TestLibrary::bookLines(), 12});
    start();
    window->_TabLeft_Action();
    window->_TabRight_Action();
    EXPECT_EQ(window->PDFTb()->value(), 0);

    openFromList("1 Book.pkg");
    EXPECT_EQ(afterChoosing("TabLeft", 1), 1);
    EXPECT_EQ(afterChoosing("TabRight", 1), 1);
}

TEST_F(TabCyclingTest, GoBackAndForwardWalkTheViewsHistory)
{
    openBooks(1);
    PageView* view = window->dataTab(1).controls().PDFView;
    view->goToPage(3);
    view->goToPage(7);
    ASSERT_EQ(view->currentPage(), 7);

    EXPECT_TRUE(MenuRouter::choose(window, "PDFGoback"));
    EXPECT_EQ(view->currentPage(), 3);
    EXPECT_TRUE(MenuRouter::choose(window, "PDFGoforward"));
    EXPECT_EQ(view->currentPage(), 7);

    // On the file page they do nothing, and the view keeps its page.
    window->PDFTb()->setValue(0);
    window->_PDFGoback_Action();
    EXPECT_EQ(view->currentPage(), 7);
}

TEST_F(TabCyclingTest, TheCounterShowsThePdfPageOfTheTabInFront)
{
    openBooks(2);
    window->dataTab(1).controls().PDFView->goToPage(2);
    window->dataTab(2).controls().PDFView->goToPage(11);

    window->PDFTb()->setValue(1);
    EXPECT_EQ(counter(1), "3 / 12");
    // Another tab's counter is not touched until its tab is in front.
    EXPECT_EQ(window->dataTab(2).controls().PageNumTF->text(), "");
    window->PDFTb()->setValue(2);
    EXPECT_EQ(counter(2), "12 / 12");

    // The file page writes no counter.
    window->PDFTb()->setValue(0);
    window->dataTab(1).controls().PDFView->goToPage(0);
    window->Timer2_Action();
    EXPECT_EQ(window->dataTab(1).controls().PageNumTF->text(), "3 / 12");
}

TEST_F(TabCyclingTest, OnThePageCanvasTheCounterKeepsTheLastPdfPosition)
{
    openBooks(1);
    window->dataTab(1).controls().PDFView->goToPage(4);
    EXPECT_EQ(counter(1), "5 / 12");

    window->dataTab(1).controls().CanvasCB->click();
    window->dataTab(1).controls().PDFView->goToPage(8);
    EXPECT_EQ(counter(1), "5 / 12");

    window->dataTab(1).controls().CanvasCB->click();
    EXPECT_EQ(counter(1), "9 / 12");
}

TEST_F(TabCyclingTest, OnePageAndManyPages)
{
    writePackage({"1 One.pkg", {"1\tOnly page"}, 1});
    writePackage({"2 Long.pkg", {"1\tFirst"}, 250});
    openBooks(0);
    openFromList("1 One.pkg");
    EXPECT_EQ(counter(1), "1 / 1");

    openFromList("2 Long.pkg");
    window->dataTab(2).controls().PDFView->goToPage(2);
    EXPECT_EQ(counter(2), "3 / 250");
}

TEST_F(TabCyclingTest, ATabWithoutAPdfRaisesNoErrorFromTheCounter)
{
    writePackage({"1 NoPdf.pkg", {"1\tText only"}, 0});
    openBooks(0);
    openFromList("1 NoPdf.pkg");
    ASSERT_EQ(window->PDFTb()->value(), 1);
    session.dialogs.messages.clear();

    for (int tick = 0; tick < 3; ++tick)
        window->Timer2_Action();
    EXPECT_EQ(window->dataTab(1).controls().PageNumTF->text(), "");
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join("|").toStdString();
    // Going back and forth in a view without a document does nothing either.
    EXPECT_TRUE(MenuRouter::choose(window, "PDFGoback"));
    EXPECT_TRUE(MenuRouter::choose(window, "PDFGoforward"));
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}
