// Find in the PDF: Return in a tab's find field walks the hits one by one,
// highlighted, and starts over at the first page after the last one.
#include "TestLibrary.h"

#include "shell/MenuRouter.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

class FindInPdfTest : public LibraryWindowTest {
protected:
    void SetUp() override
    {
        // PDF pages read "Page 1" .. "Page 4".
        writePackage({"Book.pkg", TestLibrary::bookLines(), 4});
        start();
        openFromList("Book.pkg");
        ASSERT_EQ(window->PDFTb()->value(), 1);
    }

    PageView* view() const { return window->dataTab(1).controls().PDFView; }
    QLineEdit* field() const { return window->dataTab(1).controls().FindTF; }

    void press(Qt::Key key, const QString& text)
    {
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(field(), &down);
    }
    // Types `text` into the field and presses Return; returns the page of the
    // hit now selected, -1 for none.
    int find(const QString& text)
    {
        field()->setText(text);
        press(Qt::Key_Return, QStringLiteral("\r"));
        return view()->currentSelection().page;
    }
};

} // namespace

TEST_F(FindInPdfTest, ReturnWalksTheHitsAndStartsOverAfterTheLast)
{
    // One hit on each page, then a miss that goes back to page 1 without a
    // selection, then the first hit again.
    field()->setFocus();
    QList<int> pages;
    QList<int> shown;
    for (int i = 0; i < 6; ++i) {
        pages << find("page");
        shown << view()->currentPage();
    }
    EXPECT_EQ(pages, (QList<int>{0, 1, 2, 3, -1, 0}));
    EXPECT_EQ(shown, (QList<int>{0, 1, 2, 3, 0, 0}));
    // The focus stays in the field, ready for the next Return.
    EXPECT_EQ(window->focusWidget(), field());
}

TEST_F(FindInPdfTest, AHitIsHighlightedInOrangeAndShown)
{
    view()->goToPage(0);
    EXPECT_EQ(find("PAGE 3"), 2);
    const PageSelection hit = view()->currentSelection();
    EXPECT_EQ(hit.text.toLower(), "page 3");
    EXPECT_EQ(hit.color, QColor::fromRgbF(1.0f, 0.5f, 0.2f, 1.0f));
    EXPECT_EQ(view()->currentPage(), 2);
}

TEST_F(FindInPdfTest, LetterCaseIsIgnoredAndTheTextIsTakenAsTyped)
{
    const struct {
        const char* text;
        int page;
    } cases[] = {
        {"page 2", 1}, {"PAGE 4", 3}, {"PaGe 1", 0},
        {" page 2", -1},  // not trimmed: no page holds a blank before "Page"
        {"zebra", -1},
    };
    for (const auto& c : cases) {
        view()->clearSelection();
        EXPECT_EQ(find(c.text), c.page) << c.text;
    }
}

TEST_F(FindInPdfTest, AMissClearsTheSelectionAndShowsTheFirstPage)
{
    ASSERT_EQ(find("page 3"), 2);
    EXPECT_EQ(find("zebra"), -1);
    EXPECT_FALSE(view()->currentSelection().isValid());
    EXPECT_EQ(view()->currentPage(), 0);
    // An empty field finds nothing in the same way.
    view()->goToPage(3);
    EXPECT_EQ(find(""), -1);
    EXPECT_EQ(view()->currentPage(), 0);
}

TEST_F(FindInPdfTest, TheUsersOwnSelectionIsTheStartingPoint)
{
    ASSERT_EQ(find("page"), 0);
    // The user selects "Page 3" by hand: the next Return goes on from there.
    view()->setCurrentSelection(PageView::findString(view()->document(), "Page 3", {}));
    EXPECT_EQ(find("page"), 3);
}

TEST_F(FindInPdfTest, OnlyTheReturnKeySearches)
{
    field()->setText("page");
    const struct {
        Qt::Key key;
        const char* text;
    } keys[] = {{Qt::Key_A, "a"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Left, ""}, {Qt::Key_Shift, ""}};
    for (const auto& k : keys) {
        press(k.key, QString::fromLatin1(k.text));
        EXPECT_FALSE(view()->currentSelection().isValid()) << k.text;
    }
    // The letter went into the field as usual.
    EXPECT_EQ(field()->text(), "pagea");
    field()->setText("page");
    press(Qt::Key_Enter, QStringLiteral("\r"));
    EXPECT_EQ(view()->currentSelection().page, 0);
}

TEST_F(FindInPdfTest, TheFindCommandSelectsTheFieldOfTheTabInFront)
{
    field()->setText("elephant");
    EXPECT_TRUE(MenuRouter::choose(window, "PDFFind"));
    EXPECT_EQ(window->focusWidget(), field());
    EXPECT_EQ(field()->selectedText(), "elephant");

    // In canvas mode the field is hidden, but the command still selects it.
    window->dataTab(1).controls().CanvasCB->click();
    field()->deselect();
    EXPECT_TRUE(MenuRouter::choose(window, "PDFFind"));
    EXPECT_TRUE(field()->isHidden());
    EXPECT_EQ(field()->selectedText(), "elephant");
}

using FindWithoutPdfTest = LibraryWindowTest;

TEST_F(FindWithoutPdfTest, ReturnOnATabWithoutADocumentIsReportedAndChangesNothing)
{
    writePackage({"NoPdf.pkg", {"1\tText only"}, 0});
    start();
    openFromList("NoPdf.pkg");
    ASSERT_EQ(window->PDFTb()->value(), 1);
    session.dialogs.messages.clear();

    window->dataTab(1).controls().FindTF->setText("text");
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(window->dataTab(1).controls().FindTF, &down);
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages.first().startsWith("Erreur:"));
    EXPECT_EQ(window->dataTab(1).controls().FindTF->text(), "text");
}
