#include "TestLibrary.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/MenuRouter.h"
#include "data/DataObject.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QKeyEvent>
#include <QApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

class BookTabTest : public LibraryWindowTest {
protected:
    void SetUp() override
    {
        writePackage({"Book.pkg", TestLibrary::bookLines(), 12});
        start();
        openFromList("Book.pkg");
        ASSERT_EQ(window->TB()->value(), 1);
    }

    void find(const QString& word)
    {
        window->dataTab(1).controls().SearchTF->setText(word);
        window->dataTab(1).controls().SearchBT->click();
    }
    // The tag of the selected row of the book's list; -1 for none.
    qint64 selectedTag() const
    {
        TreePageListRows rows(window->dataTab(1).controls().LB);
        const int row = rows.selectedRow();
        return row < 0 ? -1 : rows.cellTag(row, 0);
    }
    PageView* view() const { return window->dataTab(1).controls().PDFView; }
    // The point of the page at the view's top-left corner, y up from the bottom.
    double shownY() const { return view()->currentLocation().y(); }
    double pageTop() const { return 842; }
};

} // namespace

TEST_F(BookTabTest, EachSearchKindSelectsTheRowOfItsPageAndShowsThePage)
{
    const std::string fourHundredDigits = "1" + std::string(399, '0');
    struct Case {
        const char* word;
        int textRow;    // row of the text popup
        int numberRow;  // row of the number popup
        qint64 page;    // page expected on screen
        qint64 tag;     // tag of the selected row; -1: no row selected
    };
    const Case cases[] = {
        {"chapter two", 0, 0, 5, 5},   // chapter name
        {"desert", 1, 0, 6, 6},        // contents
        {"Caesar", 3, 0, 4, 4},        // the index "Persons"
        {"Carus", 3, 0, 4, 4},         // not in it: the entry before
        {"3", 0, 0, 4, 4},             // book page 3
        {"zebra", 0, 0, -1, -1},       // no such chapter: nothing moves
        {"12", 0, 1, 11, 11},          // PDF page 12
        {"8", 0, 1, 7, -1},            // PDF page 8 has no row: the view moves alone
        {"1000", 0, 1, 11, -1},        // past the end: the last page
        {"99999999999999999999", 0, 1, 11, -1}, // far past the end: the last page
        {"1e30", 1, 1, 11, -1},
        {fourHundredDigits.c_str(), 1, 1, 11, -1}, // still a number, not a contents search
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(c.textRow);
        window->dataTab(1).controls().SearchObjectPUNum->setCurrentIndex(c.numberRow);
        view()->goToPage(9);
        window->dataTab(1).controls().LB->clearSelection();
        find(QString::fromLatin1(c.word));
        EXPECT_EQ(selectedTag(), c.tag);
        EXPECT_EQ(view()->currentPage(), c.page < 0 ? 9 : c.page);
        if (c.page >= 0) {
            EXPECT_DOUBLE_EQ(shownY(), pageTop());
            EXPECT_TRUE(window->StatusST()->text().isEmpty());
        }
    }
}

TEST_F(BookTabTest, RepeatedContentsSearchStepsRoundItsHitsUntilTheWordChanges)
{
    window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);
    window->dataTab(1).controls().SearchBT->click(); // an empty field: nothing happens
    EXPECT_EQ(view()->currentPage(), 0);
    EXPECT_TRUE(window->StatusST()->text().isEmpty());
    window->dataTab(1).controls().SearchTF->setText("elephants");
    QList<qint64> shown;
    for (int i = 0; i < 4; ++i) {
        window->dataTab(1).controls().SearchBT->click();
        shown << view()->currentPage();
    }
    EXPECT_EQ(shown, (QList<qint64>{2, 5, 10, 2}));

    find("rivers");
    EXPECT_EQ(selectedTag(), 3);
    // Back to the first word: its hits start over from the first.
    find("elephants");
    EXPECT_EQ(view()->currentPage(), 2);
    window->dataTab(1).controls().SearchBT->click();
    EXPECT_EQ(view()->currentPage(), 5);

    // A word typed away and back again starts from its first hit.
    QTest::keyClick(window->dataTab(1).controls().SearchTF, Qt::Key_Backspace);
    QTest::keyClick(window->dataTab(1).controls().SearchTF, 's');
    window->dataTab(1).controls().SearchBT->click();
    EXPECT_EQ(view()->currentPage(), 2);
}

TEST_F(BookTabTest, AMissLeavesTheRowAndThePageAsTheyWere)
{
    window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);
    find("desert");
    ASSERT_EQ(selectedTag(), 6);
    find("zebra");
    EXPECT_EQ(selectedTag(), 6);
    EXPECT_EQ(view()->currentPage(), 6);
}

TEST_F(BookTabTest, AMissIsShownOnTheTabInFrontAndClearedByTheTimer)
{
    window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);
    view()->goToPage(4);
    window->dataTab(1).controls().LB->clearSelection();
    find("zebra");
    const QString notFound = QString::fromUtf8("該当項目は見つかりませんでした。");
    EXPECT_EQ(window->StatusST()->text(), notFound);
    EXPECT_EQ(view()->currentPage(), 4);
    EXPECT_EQ(selectedTag(), -1);
    // The file page's status line is hidden behind the data tab; the tab
    // shows the message where the user looks.
    auto* line = window->findChild<QLabel*>("TabStatusST(1)");
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), notFound);

    window->Timer1_Action();
    EXPECT_TRUE(window->StatusST()->text().isEmpty());
    EXPECT_TRUE(line->text().isEmpty());
}

TEST_F(BookTabTest, ReturnRunsFindOnlyWhileTheFieldHoldsText)
{
    window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1);
    window->dataTab(1).controls().SearchTF->setText("desert");
    EXPECT_TRUE(window->dataTab(1).controls().SearchBT->isDefault());
    const auto pressReturn = [&] {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(window->dataTab(1).controls().SearchTF, &press);
    };
    pressReturn();
    EXPECT_EQ(selectedTag(), 6);
    window->dataTab(1).controls().SearchTF->clear();
    EXPECT_FALSE(window->dataTab(1).controls().SearchBT->isDefault());
    window->dataTab(1).controls().LB->clearSelection();
    pressReturn(); // an empty field: Find does not run
    EXPECT_EQ(selectedTag(), -1);
}

TEST_F(BookTabTest, SelectingARowShowsItsPageFromTheTop)
{
    TreePageListRows rows(window->dataTab(1).controls().LB);
    view()->goToDestination(3, QPointF(0, 100));
    rows.setSelectedRow(0);
    EXPECT_EQ(view()->currentPage(), 0);
    EXPECT_DOUBLE_EQ(shownY(), pageTop());
    const int last = rows.rowCount() - 1;
    rows.setSelectedRow(last);
    EXPECT_EQ(view()->currentPage(), 11);
    // Clearing the selection leaves the page where it is.
    rows.setSelectedRow(-1);
    EXPECT_EQ(view()->currentPage(), 11);
    // The header does not sort.
    EXPECT_TRUE(window->dataTab(1).sortColumnClicked(0));
}

TEST_F(BookTabTest, ClickingARowsTextKeepsThePageLabelsInSight)
{
    PageListWidget* list = window->dataTab(1).controls().LB;
    window->show();
    QApplication::processEvents();
    const QModelIndex row = list->model()->index(3, 1);
    ASSERT_TRUE(row.isValid());
    // What a click on the contents cell does to the current index.
    list->setCurrentIndex(row);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);
    EXPECT_EQ(TreePageListRows(list).selectedRow(), 3);
}

// A click on a row's text or an arrow key selects the whole row and shows its
// page: each change of the selection runs the list's handler once. The rows
// are not edited in place, and Tab leaves the list.
TEST_F(BookTabTest, AClickOrAnArrowKeySelectsAWholeRowAndShowsItsPage)
{
    PageListWidget* list = window->dataTab(1).controls().LB;
    window->show();
    QApplication::processEvents();
    const TreePageListRows rows(list);
    QSignalSpy changes(list, &PageListWidget::rowSelectionChanged);
    // The contents column runs far past the list's right edge.
    const QRect cell = list->visualRect(list->model()->index(2, 1));
    const QPoint contents(cell.left() + 20, cell.center().y());
    ASSERT_TRUE(list->viewport()->rect().contains(contents));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, contents);
    EXPECT_EQ(rows.selectedRow(), 2);
    EXPECT_EQ(list->selectionModel()->selectedIndexes().size(), 2); // both of its cells
    EXPECT_EQ(view()->currentPage(), rows.cellTag(2, 0));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(list->horizontalScrollBar()->value(), 0);

    ASSERT_TRUE(list->hasFocus());
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(rows.selectedRow(), 3);
    EXPECT_EQ(view()->currentPage(), rows.cellTag(3, 0));
    EXPECT_EQ(changes.count(), 2);

    // No editor opens on a row.
    QTest::keyClick(list, Qt::Key_F2);
    EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, contents);
    EXPECT_EQ(list->viewport()->findChild<QLineEdit*>(), nullptr);
    EXPECT_TRUE(list->hasFocus());

    QTest::keyClick(list, Qt::Key_Tab);
    EXPECT_FALSE(list->hasFocus());
}

TEST_F(BookTabTest, IndexToggleRebuildsTheListAndStoresTheSetting)
{
    const int plainRows = window->dataTab(1).controls().LB->model()->rowCount();
    window->dataTab(1).controls().ShowIndexBV->click();
    EXPECT_EQ(window->dataTab(1).controls().LB->model()->rowCount(), plainRows + 4);
    EXPECT_EQ(TreePageListRows(window->dataTab(1).controls().LB).selectedRow(), -1);
    QFile settings(library() + "/Book.pkg/PkgSettings.txt");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), "0\n0\n0\n1\n");
    settings.close();
    window->dataTab(1).controls().ShowIndexBV->click();
    EXPECT_EQ(window->dataTab(1).controls().LB->model()->rowCount(), plainRows);
}

TEST_F(BookTabTest, PageStepsNeverWrapAndLeaveTheListAlone)
{
    TreePageListRows rows(window->dataTab(1).controls().LB);
    rows.setSelectedRow(0);
    view()->setScaleFactor(2.0); // larger than the view, so that it scrolls
    struct Step {
        const char* name;
        // A function rather than a member-function pointer: gcc 12 under
        // UBSan miscompiles calls through the latter in a loop.
        std::function<bool(MainWindow&)> command;
        int startPage;
        double startY;
        int page;
        double y; // -1: the bottom of the page is shown
    };
    const Step steps[] = {
        {"next from mid page", [](MainWindow& w) { return w._PDFNext_Action(); }, 4, 400, 5, 842},
        {"back from mid page", [](MainWindow& w) { return w._PDFBack_Action(); }, 4, 400, 3, 842},
        {"next on the last page", [](MainWindow& w) { return w._PDFNext_Action(); }, 11, 400, 11, 842},
        {"back on the first page", [](MainWindow& w) { return w._PDFBack_Action(); }, 0, 400, 0, 842},
        {"up", [](MainWindow& w) { return w._PDFUp_Action(); }, 6, 300, 6, 842},
        {"down", [](MainWindow& w) { return w._PDFDown_Action(); }, 6, 842, 6, -1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        view()->goToDestination(s.startPage, QPointF(0, s.startY));
        EXPECT_TRUE(s.command(*window));
        EXPECT_EQ(view()->currentPage(), s.page);
        if (s.y >= 0)
            EXPECT_DOUBLE_EQ(shownY(), s.y);
        else
            EXPECT_LT(shownY(), 842);
        EXPECT_EQ(rows.selectedRow(), 0);
    }
    // A second Page Down changes nothing.
    const double bottom = shownY();
    window->_PDFDown_Action();
    EXPECT_DOUBLE_EQ(shownY(), bottom);
    // The menu items and the buttons step the same way.
    view()->goToPage(7);
    EXPECT_TRUE(MenuRouter::choose(window, "PDFNext"));
    EXPECT_EQ(view()->currentPage(), 8);
    view()->goToPage(2);
    window->dataTab(1).controls().NextPageBV->click();
    EXPECT_EQ(view()->currentPage(), 3);
    window->dataTab(1).controls().PrevPageBV->click();
    window->dataTab(1).controls().PrevPageBV->click();
    EXPECT_EQ(view()->currentPage(), 1);
}

TEST_F(BookTabTest, PageCommandsDoNothingOnTheFilePage)
{
    view()->goToPage(4);
    window->PDFTb()->setValue(0);
    EXPECT_EQ(window->TB()->value(), 0);
    EXPECT_EQ(window->pCurrentIDIndex, 0);
    // Called one by one: gcc 12 under UBSan miscompiles a loop over a list of
    // member-function pointers.
    EXPECT_TRUE(window->_PDFNext_Action());
    EXPECT_TRUE(window->_PDFBack_Action());
    EXPECT_TRUE(window->_PDFUp_Action());
    EXPECT_TRUE(window->_PDFDown_Action());
    window->mPDFGoTo(-1);
    EXPECT_EQ(view()->currentPage(), 4);
    // And the panels follow each other.
    window->TB()->setValue(1);
    EXPECT_EQ(window->PDFTb()->value(), 1);
    EXPECT_EQ(window->pCurrentIDIndex, 1);
}

TEST_F(BookTabTest, OnTheCanvasRowsAndStepsShowTheTabsOwnPages)
{
    window->dataTab(1).controls().CanvasCB->click();
    ASSERT_FALSE(window->dataTab(1).controls().ViewCanvas->isHidden());
    view()->goToPage(2);
    TreePageListRows rows(window->dataTab(1).controls().LB);
    int row = 0;
    while (row < rows.rowCount() && rows.cellTag(row, 0) != 4)
        ++row;
    rows.setSelectedRow(row);
    NewSmartCanvas* canvas = window->dataTab(1).controls().ViewCanvas;
    EXPECT_EQ(canvas->PageNum(), 5);
    EXPECT_EQ(canvas->PictureFi(), library() + "/Book.pkg/Book.pdf");
    window->dataTab(1).controls().NextPageBV->click();
    EXPECT_EQ(canvas->PageNum(), 6);
    EXPECT_TRUE(window->_PDFBack_Action());
    window->dataTab(1).controls().PrevPageBV->click();
    EXPECT_EQ(canvas->PageNum(), 4);
    // The PDF view, hidden meanwhile, stays where it was.
    EXPECT_EQ(view()->currentPage(), 2);
}

TEST_F(BookTabTest, TheButtonBehindTheListOpensTheMakersPage)
{
    window->URLBV_Action();
    ASSERT_EQ(session.dialogs.openedUrls.size(), 1);
    EXPECT_TRUE(session.dialogs.openedUrls.first().isValid());
}
