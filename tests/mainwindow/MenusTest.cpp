// The main window's menu items: which it serves, how they are enabled by the
// tab in front and its view mode, Edit > Find and Minimize Window.
#include "MenuStates.h"
#include "TestLibrary.h"

#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

QStringList expected(const QStringList& disabled)
{
    QStringList result;
    for (const QString& name : kEnabledByWindow)
        result << (disabled.contains(name) ? QLatin1Char('-') + name : name);
    return result;
}

class MenusTest : public LibraryWindowTest {
protected:
    void openBook(const QString& name)
    {
        writePackage({name, TestLibrary::bookLines(), 12});
        if (!window)
            start();
        openFromList(name);
    }
};

} // namespace

TEST_F(MenusTest, EnablingFollowsTheTabInFrontAndItsViewMode)
{
    writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
    start();
    const QStringList always{"EditFind", "DicAppWinfromPDF", "SpecialMinimizewindow"};

    // The file page alone: only Export data of the window's twelve.
    QStringList onFilePage = kEnabledByWindow;
    onFilePage.removeOne("FileExportData");
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected(onFilePage));
    EXPECT_EQ(menuStates(window, always), always);

    // A data tab in its PDF view: all but Export data.
    openFromList("Book.pkg");
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected({"FileExportData"}));
    EXPECT_EQ(menuStates(window, always), always);

    // The same tab on its page canvas: no history to walk.
    window->dataTab(1).controls().CanvasCB->click();
    ASSERT_FALSE(window->dataTab(1).controls().ViewCanvas->isHidden());
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected({"FileExportData", "PDFGoback", "PDFGoforward"}));

    // Back to the PDF view: the history items come back.
    window->dataTab(1).controls().CanvasCB->click();
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected({"FileExportData"}));

    // The file page again, with a data tab open.
    window->PDFTb()->setValue(0);
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected(onFilePage));
}

TEST_F(MenusTest, EditFindFocusesTheSearchFieldOfThePageInFront)
{
    openBook("Book.pkg");
    window->dataTab(0).controls().SearchTF->setText("library word");
    window->dataTab(1).controls().SearchTF->setText("Elephants");

    window->PDFTb()->setValue(0);
    EXPECT_TRUE(MenuRouter::choose(window, "EditFind"));
    EXPECT_EQ(window->focusWidget(), window->dataTab(0).controls().SearchTF);
    EXPECT_EQ(window->dataTab(0).controls().SearchTF->selectedText(), "library word");

    window->PDFTb()->setValue(1);
    EXPECT_TRUE(MenuRouter::choose(window, "EditFind"));
    EXPECT_EQ(window->focusWidget(), window->dataTab(1).controls().SearchTF);
    EXPECT_EQ(window->dataTab(1).controls().SearchTF->selectedText(), "Elephants");
    // Nothing was searched: the text stays and no row was chosen.
    EXPECT_EQ(window->dataTab(1).controls().SearchTF->text(), "Elephants");
}
