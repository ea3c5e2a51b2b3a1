// The page display beside the editor's list: the selected row's page, the
// fit, the canvas in the view's place, the zoom label, and page moves by keys.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorEntrySection.h"

#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

class EditWindowPageView : public EditorTest {
protected:
    EditWindowPageView()
    {
        openEditor();
        // Five rows over a PDF of four pages: the last row has no page.
        session.dialogs.folderAnswers.enqueue(
            makePackage(QStringLiteral("Pages"), "i\tone\nii\ttwo\niii\tthree\niv\tfour\nv\tfive\n", 4));
        editor->dataSection().EditDATABV()->click();
    }
    PageView* view() const { return editor->pageSection().PDFView(); }
};

} // namespace

TEST_F(EditWindowPageView, SteppingThroughTheRowsShowsTheirPagesInTheChosenFit)
{
    ASSERT_EQ(editor->pPdfPageCount(), 4);
    const Qt::KeyboardModifiers cmdShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (int row = 0; row < 4; ++row) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Down, cmdShift);
        EXPECT_EQ(view()->currentPage(), row) << row;
    }
    // The row past the PDF's end shows nothing new and raises nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, cmdShift);
    EXPECT_EQ(editor->selectedRow(), 4);
    EXPECT_EQ(editor->entry().ContentsTF()->text(), QStringLiteral("five"));
    EXPECT_EQ(view()->currentPage(), 3);
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();

    // Fit width takes effect with the next row: the page's width fills the view.
    editor->pageSection().PageSizeSeg()->segment(1)->click();
    editor->selectRow(1);
    EXPECT_EQ(view()->currentPage(), 1);
    const double widthScale = view()->scaleFactor();
    editor->pageSection().PageSizeSeg()->segment(0)->click();
    editor->selectRow(2);
    EXPECT_LT(view()->scaleFactor(), widthScale);   // a whole A4 page is less wide than the view allows

    // The zoom label follows the view's scale at the timer's next turn.
    QTest::qWait(600);
    EXPECT_EQ(editor->pageSection().RatioST()->text(), QString::number(100.0 * view()->scaleFactor(), 'f', 1) + QStringLiteral(" %"));
}

TEST_F(EditWindowPageView, TheCanvasTakesTheViewsPlaceAndShowsTheRowsPage)
{
    const QRect place = editor->pageSection().PDFView()->geometry();
    editor->SwitchModeCB()->click();
    EXPECT_EQ(editor->pageSection().pViewMode, 1);
    EXPECT_TRUE(editor->pageSection().ViewCanvas()->isVisible());
    EXPECT_EQ(editor->pageSection().ViewCanvas()->geometry(), place);
    EXPECT_FALSE(editor->pageSection().PDFView()->isVisible());
    EXPECT_FALSE(editor->pageSection().Label1()->isVisible());
    const QString label = editor->pageSection().RatioST()->text();

    editor->selectRow(2);
    EXPECT_EQ(editor->pageSection().ViewCanvas()->PageNum(), 3);
    EXPECT_EQ(editor->entry().ContentsTF()->text(), QStringLiteral("three"));
    EXPECT_FALSE(editor->pDirtyFrag());
    QTest::qWait(600);
    EXPECT_EQ(editor->pageSection().RatioST()->text(), label);   // the label rests while the canvas shows

    editor->SwitchModeCB()->click();
    EXPECT_EQ(editor->pageSection().pViewMode, 0);
    EXPECT_TRUE(editor->pageSection().PDFView()->isVisible());
    EXPECT_EQ(editor->pageSection().PDFView()->geometry(), place);
    EXPECT_TRUE(editor->pageSection().Label1()->isVisible());
}

TEST_F(EditWindowPageView, PageDownAndPageUpShowTheBottomAndTheTopOfThePageShown)
{
    // Fit to width makes an A4 page taller than the view.
    editor->pageSection().PageSizeSeg()->segment(1)->click();
    editor->selectRow(1);
    const double top = view()->currentLocation().y();
    QWidget* keys = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
    QTest::keyClick(keys, Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view()->currentPage(), 1);
    EXPECT_LT(view()->currentLocation().y(), top - 100) << "the view shows the lower part of the page";
    QTest::keyClick(keys, Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(view()->currentPage(), 1);
    EXPECT_DOUBLE_EQ(view()->currentLocation().y(), top);
    EXPECT_EQ(editor->selectedRow(), 1) << "the keys move within the page, not through the rows";
}
