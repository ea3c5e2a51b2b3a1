// The menus' shortcuts pressed as real keys on the main window: they work
// whatever the menus showed when they were last opened (the enabling is worked
// out again at the key press), and they come before the word moves of the
// search field that keeps the cursor after a search.
#include "MenuStates.h"
#include "TestLibrary.h"

#include "app/App.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

class MenuKeysTest : public LibraryWindowTest {
protected:
    void SetUp() override
    {
        writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
        writePackage({"Atlas.pkg", TestLibrary::bookLines(), 12});
        start();
        activate(window);
    }

    static void activate(QWidget* front)
    {
        front->show();
        front->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(front));
    }

    // Presses the keys on the control that has the focus, as the keyboard does.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key, modifiers);
    }

    // The menus are opened (and their items enabled) for what `front` shows now.
    static void openMenus(QWidget* front) { menuStates(front, kEnabledByWindow); }

    int page(int tab) const { return window->dataTab(tab).controls().PDFView->currentPage(); }
};

} // namespace

TEST_F(MenuKeysTest, PageAndTabKeysWorkAfterTheMenusWereLastOpenedOnTheFilePage)
{
    openMenus(window);   // on the file page: no page or tab command is enabled
    openFromList("Book.pkg");
    openFromList("Atlas.pkg");
    ASSERT_EQ(window->PDFTb()->value(), 2);
    ASSERT_EQ(page(2), 0);

    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(page(2), 1);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(page(2), 0);
    press(Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->PDFTb()->value(), 1);
    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->PDFTb()->value(), 2);

    // Back on the file page the tab keys are turned away again: the
    // library's search field has them.
    window->PDFTb()->setValue(0);
    window->dataTab(0).controls().SearchTF->setFocus();
    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->PDFTb()->value(), 0);
}

TEST_F(MenuKeysTest, GoBackWorksAfterTheMenusWereLastOpenedOnThePageCanvas)
{
    openFromList("Book.pkg");
    press(Qt::Key_Right, Qt::ControlModifier);
    press(Qt::Key_Right, Qt::ControlModifier);
    ASSERT_EQ(page(1), 2);
    window->dataTab(1).controls().CanvasCB->click();
    openMenus(window);   // the canvas has no history: Go back is disabled
    window->dataTab(1).controls().CanvasCB->click();
    ASSERT_TRUE(window->dataTab(1).controls().ViewCanvas->isHidden());
    const int before = page(1);

    press(Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_LT(page(1), before);
}

TEST_F(MenuKeysTest, PageKeysWorkInTheWindowBroughtForward)
{
    openFromList("Book.pkg");
    App::instance()->mNewMainWindow();
    MainWindow* second = session.window(1);
    activate(second);
    openMenus(second);   // a window showing its file page
    activate(window);

    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(page(1), 1);
}

TEST_F(MenuKeysTest, AfterASearchTheMenuTakesItsKeysBeforeTheSearchField)
{
    openFromList("Book.pkg");
    openFromList("Atlas.pkg");
    window->PDFTb()->setValue(1);
    QLineEdit* field = window->dataTab(1).controls().SearchTF;
    field->setFocus();
    QTest::keyClicks(field, "Chapter Two");
    QTest::keyClick(field, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), field);
    const int found = page(1);
    ASSERT_GT(found, 0);
    const int cursor = field->cursorPosition();

    press(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(page(1), found + 1);
    press(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(page(1), found);
    EXPECT_EQ(field->cursorPosition(), cursor) << "the field moved by a word";
    EXPECT_FALSE(field->hasSelectedText());

    // The standard editing keys stay the field's own.
    press(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(field->selectedText(), "Chapter Two");

    press(Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->PDFTb()->value(), 2);
}
