// What the page view hands on: the selected word to the dictionary window, a
// picture of the view to the capture window (with the 5K option), the PDF to
// the desktop.
#include "TestLibrary.h"

#include "shell/MenuRouter.h"
#include "canvas/DictionaryAppWindow.h"
#include "pageview/NewSmartCanvas.h"
#include "canvas/ScreenShotWindow.h"
#include "canvas/ScriptedDictionary.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// Looks through the top-level widgets instead of asking DictionaryAppWindow::instance(), so that
// the check itself cannot bring a window into being.
bool dictionaryWindowExists()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (qobject_cast<DictionaryAppWindow*>(widget))
            return true;
    return false;
}

// The scripted dictionary lives as long as one test: definitions are put in before a look-up, and
// the terms that were asked for are read back from its questions.
class HandOffsTest : public LibraryWindowTest {
protected:
    // Opens the two packages in turn, so tab 1 belongs to "1 Book.pkg" and tab 2 to "2 Book.pkg".
    // The tests below rely on this numbering.
    void openBooks()
    {
        writePackage({"1 Book.pkg", TestLibrary::bookLines(), 4});
        writePackage({"2 Book.pkg", TestLibrary::bookLines(), 6});
        start();
        openFromList("1 Book.pkg");
        openFromList("2 Book.pkg");
    }
    ScriptedDictionary dictionary;
};

} // namespace

TEST_F(HandOffsTest, TheSelectedWordIsLookedUpInTheDictionaryWindow)
{
    openBooks();
    // The second book was opened last, so the first one is brought to the front before the menu
    // command is chosen on the window.
    window->PDFTb()->setValue(1);
    PageView* view = window->dataTab(1).controls().PDFView;
    view->setCurrentSelection(PageView::findString(view->document(), "Page 3", {}));
    dictionary.definitions.insert("Page 3", "a definition");

    EXPECT_TRUE(MenuRouter::choose(window, "DicAppWinfromPDF"));
    DictionaryAppWindow* dictionaryWindow = DictionaryAppWindow::instance();
    EXPECT_EQ(dictionaryWindow->TF->text(), "Page 3");
    ASSERT_FALSE(dictionary.questions.isEmpty());
    EXPECT_EQ(dictionary.questions.first().term, "Page 3");
    // "Page 3" has six characters, so position 6 puts the caret behind the last one, with nothing
    // selected.
    EXPECT_EQ(dictionaryWindow->TF->cursorPosition(), 6);
    EXPECT_FALSE(dictionaryWindow->TF->hasSelectedText());
    EXPECT_EQ(dictionaryWindow->focusWidget(), dictionaryWindow->TF);
    dictionaryWindow->close();
}

TEST_F(HandOffsTest, WithoutASelectionTheDictionaryWindowIsLeftAlone)
{
    openBooks();
    // A window left over from an earlier test would make the same check at the end meaningless.
    ASSERT_FALSE(dictionaryWindowExists());
    // The file page, then a data tab with nothing selected.
    window->PDFTb()->setValue(0);
    // The command reports itself as handled although there is nothing to look up. The same holds
    // for the data tab below.
    EXPECT_TRUE(MenuRouter::choose(window, "DicAppWinfromPDF"));
    window->PDFTb()->setValue(2);
    window->dataTab(2).controls().PDFView->clearSelection();
    EXPECT_TRUE(MenuRouter::choose(window, "DicAppWinfromPDF"));
    EXPECT_FALSE(dictionaryWindowExists());
    EXPECT_TRUE(dictionary.questions.isEmpty());
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

TEST_F(HandOffsTest, TheLaunchButtonOpensThePdfOfItsOwnTab)
{
    openBooks();
    // Tab 2 is in front while the button of tab 1 is clicked, so a button that took the front
    // tab's PDF would open the wrong book.
    window->PDFTb()->setValue(2);
    session.dialogs.openedUrls.clear();
    window->dataTab(1).controls().LaunchBV->click();
    EXPECT_EQ(session.dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(library() + "/1 Book.pkg/Book.pdf")});
    window->dataTab(2).controls().LaunchBV->click();
    EXPECT_EQ(session.dialogs.openedUrls.last(), QUrl::fromLocalFile(library() + "/2 Book.pkg/Book.pdf"));
}

TEST_F(HandOffsTest, TheLaunchButtonSaysSoWhenNoProgramOpensThePdf)
{
    openBooks();
    // The scripted dialogs now refuse to open the file, and the one message that follows has to
    // name its full path.
    session.dialogs.openUrlSucceeds = false;
    session.dialogs.messages.clear();
    window->dataTab(1).controls().LaunchBV->click();
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages[0].contains(library() + "/1 Book.pkg/Book.pdf"))
        << session.dialogs.messages[0].toStdString();
}

TEST_F(HandOffsTest, TheLaunchButtonOfATabWithoutAPdfSaysSo)
{
    // With 0 pages the package has no PDF. The user gets a plain notice, without the "Erreur:"
    // that marks an error.
    writePackage({"NoPdf.pkg", {"1\tText"}, 0});
    start();
    openFromList("NoPdf.pkg");
    session.dialogs.messages.clear();
    window->dataTab(1).controls().LaunchBV->click();
    EXPECT_TRUE(session.dialogs.openedUrls.isEmpty());
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_FALSE(session.dialogs.messages.first().startsWith("Erreur:"));
}

TEST_F(HandOffsTest, TheCameraHandsThePageViewToTheCaptureWindow)
{
    openBooks();
    // The expected sizes are the same with the 5K option off and on, so one loop serves both.
    for (bool fiveK : {false, true}) {
        window->FiveKCB()->setChecked(fiveK);
        window->dataTab(2).controls().CameraBV->click();
        ScreenShotWindow* capture = ScreenShotWindow::instance();
        const QSize view = window->dataTab(2).controls().PDFView->size();
        // At double size and halved, or as it is: the view's size either way.
        EXPECT_EQ(capture->Pict.size(), view) << fiveK;
        EXPECT_EQ(capture->CV->size(), view) << fiveK;
        // The window's content is the picture plus a strip: a view of 400 x 500 asks for 400 x
        // (500 + StripHeight).
        EXPECT_EQ(capture->contentSize(), QSize(view.width(), view.height() + ScreenShotWindow::StripHeight))
            << fiveK;
        EXPECT_TRUE(capture->isVisible());
    }
    ScreenShotWindow::instance()->close();
}

TEST_F(HandOffsTest, OnThePageCanvasTheCameraTakesTheCanvas)
{
    openBooks();
    window->dataTab(2).controls().CanvasCB->click();
    ASSERT_FALSE(window->dataTab(2).controls().ViewCanvas->isHidden());
    window->dataTab(2).controls().CameraBV->click();
    ScreenShotWindow* capture = ScreenShotWindow::instance();
    const QSize canvas = window->dataTab(2).controls().ViewCanvas->size();
    // Two empty sizes would also be equal, so the canvas must have a real width before the
    // comparisons below mean anything.
    EXPECT_GT(canvas.width(), 100);
    EXPECT_EQ(capture->Pict.size(), canvas);
    EXPECT_EQ(capture->CV->size(), canvas);
    capture->close();
}
