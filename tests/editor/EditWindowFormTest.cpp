// The editor's form: its controls as they stand when the editor opens, the
// help texts, how the controls follow the window, and its stored place.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "editor/HelpLabel.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

// What a control shows: a label's or a button's text, a field's text and hint.
QString shown(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    // The field's text and its hint are joined with a bar, so both can be checked at once:
    // "|contents" is an empty field with the hint "contents", "1|" and a hint is a field that
    // already holds 1, and a bare "|" has neither text nor hint.
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text() + u'|' + field->placeholderText();
    // A control of any other class gives a text that no row of the table below expects, so the
    // comparison fails and names it.
    return QStringLiteral("<?>");
}

QStringList popupRows(const QComboBox* popup)
{
    // Copied out in order, so that one comparison covers the texts, their order and the number of
    // rows.
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

class EditWindowForm : public EditorTest {};

} // namespace

TEST_F(EditWindowForm, EveryControlStartsWithItsTextAndState)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    // Each row gives the object name to look up, the text in the form shown() returns, and the
    // enabled state expected before a package is opened.
    const struct {
        const char* name;
        QString text;
        bool enabled;
    } controls[] = {
        {"ST(15)", "A: Data", true},
        {"NewDataNameTF", "|new data name", true},
        {"NewDataBV", "New ...", false},
        {"EditDATABV", "Open ...", true},
        {"OpenDatafolderBT", "Folder ...", true},
        {"ST(10)", "To chage the selection use ''return key or Cmd + \u2191/\u2193\".", true},
        {"SwitchModeCB", "Canvas", true},
        {"ST(6)", "B: Edit the selected item", true},
        {"NextBT", "Next", true},
        {"ContentsTF", "|contents", true},
        {"AddCB", "with next", true},
        {"AddTF1", "|prefix", true},
        {"ST(13)", "+ contents +", true},
        {"AddTF2", "|suffix", true},
        {"AddBV2", "Add", true},
        {"SpelleCheckCB", "spell check", true},
        {"StepTwoCB", "2 by 2", true},
        {"ST(19)", "Check order: ", true},
        {"ST(16)", "Auto input: ", true},
        {"AddBV1", "Add to the item", true},
        {"ST(17)", "C: Add $ num.\uFF08use aflter B\uFF09", true},
        {"AddSectionNumCB", "Incriment \u00A7 num:", true},
        {"NumTF", "1|\u00A7 number", true},
        {"UndoNumBT", "undo", false},
        {"ST(21)", "F: List rectifcation", true},
        {"PDFpageST", "PDF page:", true},
        {"LIstAddBV", "Add", false},
        {"ListPageST", "List page:", true},
        {"ListRemoveBV", "Remove", false},
        {"DataPasteBV", "D: Paste", true},
        {"ST(5)", "E: Book page setting", true},
        {"JumpSelPageBV", "Jump sel. page", true},
        {"ST(0)", "Start", true},
        {"StartTF", "|", true},
        {"StartBV", "Sel.", true},
        {"FirstItemBT", "1st", true},
        {"ST(1)", "End", true},
        {"EndTF", "|", true},
        {"EndBV", "Sel.", true},
        {"LastItemBT", "last", true},
        {"ST(14)", "Special", true},
        {"PdfPageBT", "Write", true},
        {"ST(20)", "vol.", true},
        {"ST(7)", "init.", true},
        {"InitialValueTF", "1|\u958B\u59CB\u5024\u3092\u5165\u529B", true},
        {"ST(2)", "form", true},
        {"ST(3)", "Interv.", true},
        {"PushButton1", "Close", true},
        {"Label1", " Swipe to change the pdf size.", true},
        {"RatioST", "100 %", true},
        {"ReloardBV", "Reloard", false},   // no data open yet
        {"LaunchBV", "Launch", false},
        {"AntiAliasCB", "antialias", true},
    };
    for (const auto& c : controls) {
        auto* control = editor->findChild<QWidget*>(QString::fromUtf8(c.name));
        // A missing control ends the test before shown() and isEnabled() use it; a wrong text or
        // state is only recorded, so one run can list several differences.
        ASSERT_NE(control, nullptr) << c.name;
        EXPECT_EQ(shown(control), c.text) << c.name;
        // isEnabled() also gives false when a parent widget is disabled, so a true here covers the
        // enclosing widgets too.
        EXPECT_EQ(control->isEnabled(), c.enabled) << c.name;
    }
    // The help labels are numbered 0 to 6, and the accessor has to hand out the same object that
    // carries the matching name.
    for (int i = 0; i <= 6; ++i)
        EXPECT_EQ(editor->findChild<HelpLabel*>(QStringLiteral("HelpST(%1)").arg(i)), editor->HelpST(i));
    EXPECT_EQ(editor->HelpST(3)->text(), QStringLiteral("About the button D ..."));

    // Popups on their first row, or on none.
    EXPECT_EQ(popupRows(editor->entry().CheckOderPU()), (QStringList{"none", "alphabet", "number"}));
    EXPECT_EQ(popupRows(editor->range().ChifferPU()), (QStringList{"Arabic", "Roman", "Remove"}));
    EXPECT_EQ(popupRows(editor->range().StepPU()), (QStringList{"normal", "2 facing page"}));
    for (QComboBox* popup : {editor->entry().CheckOderPU(), editor->range().ChifferPU(), editor->range().StepPU(), editor->range().VolNumPU()})
        EXPECT_EQ(popup->currentIndex(), 0) << popup->objectName().toStdString();
    EXPECT_EQ(editor->range().VolNumPU()->count(), 100);
    EXPECT_EQ(editor->range().VolNumPU()->itemText(99), QStringLiteral("99"));
    EXPECT_EQ(editor->range().SpecialFuncPU()->count(), 27);
    EXPECT_EQ(editor->range().SpecialFuncPU()->itemText(26), QStringLiteral("Undo"));
    // -1 is Qt's index for no chosen row, unlike the popups above, which start on row 0.
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1);
    EXPECT_EQ(editor->entry().PatternPU()->currentIndex(), -1);

    // The page display: the PDF view shown, the canvas and the antialias box hidden.
    EXPECT_TRUE(editor->pageSection().PDFView()->isVisible());
    // isVisible() is true only when the parents are shown as well, so these checks need the editor
    // on screen; openEditor() sees to that by waiting until the window is active.
    EXPECT_FALSE(editor->pageSection().ViewCanvas()->isVisible());
    EXPECT_FALSE(editor->pageSection().ViewCanvas()->isEnabled());
    EXPECT_FALSE(editor->pageSection().AntiAliasCB()->isVisible());
    EXPECT_TRUE(editor->pageSection().Label1()->isVisible());
    EXPECT_EQ(editor->pageSection().PageSizeSeg()->segmentCount(), 2);
    EXPECT_EQ(editor->pageSection().PageSizeSeg()->selectedSegment(), 0);
    // The zoom label follows this timer, which is why tests that read the label after a change
    // wait 600 ms, a little more than one 500 ms interval.
    EXPECT_TRUE(editor->pageSection().Timer1()->isActive());
    EXPECT_EQ(editor->pageSection().Timer1()->interval(), 500);
    EXPECT_EQ(editor->range().PB()->maximum(), 100);
    EXPECT_EQ(editor->range().PB()->value(), 0);

    // The page list: three headed columns, no row.
    QTableView* list = editor->LB();
    EXPECT_EQ(list->model()->columnCount(), 3);
    EXPECT_EQ(list->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("PDF page"));
    EXPECT_EQ(list->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Contents"));
    EXPECT_EQ(list->model()->rowCount(), 0);
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(editor->windowTitle().isEmpty());
}

TEST_F(EditWindowForm, ThereIsOneEditorWithItsSevenHelpTexts)
{
    openEditor();
    EXPECT_EQ(EditWindow::instance(), editor) << "a second request finds the open editor";
    // The count is asserted first, because the lines below index up to 6 and need seven texts to
    // be there.
    ASSERT_EQ(editor->pHelp.size(), 7);
    // Starts, ends and short passages are compared, so the wording between them may change; tabs,
    // quotes and line breaks inside the passages still have to match exactly.
    EXPECT_TRUE(editor->pHelp[0].startsWith(QStringLiteral("\tTo make a new data, fill the new data name field")));
    EXPECT_TRUE(editor->pHelp[1].endsWith(QStringLiteral("searchable as a normal tag. \n")));
    EXPECT_TRUE(editor->pHelp[1].contains(QStringLiteral("``A'' will appear")));
    EXPECT_TRUE(editor->pHelp[4].contains(QStringLiteral("push \"list sel.\" button.\n2) End")));
    EXPECT_TRUE(editor->pHelp[6].endsWith(QStringLiteral("contradiction between the PDF file and the list. ")));
    EXPECT_TRUE(editor->pHelp[5].startsWith(QStringLiteral("Special: this set of functions")));
    EXPECT_TRUE(editor->acceptDrops());
}

TEST_F(EditWindowForm, ControlsFollowTheirEdgesAndTheWindowKeepsItsMinimumSize)
{
    openEditor();
    QWidget* content = editor->content();
    EXPECT_EQ(content->size(), QSize(1000, 600));
    // The rectangles are copied before the window is resized, so that each later check can be
    // written as the old place plus a shift.
    const QRect list = editor->LB()->geometry();
    const QRect view = editor->pageSection().PDFView()->geometry();
    const QRect entry = editor->entry().ContentsTF()->geometry();
    const QRect launch = editor->pageSection().LaunchBV()->geometry();
    const QRect close = editor->PushButton1()->geometry();
    const QRect name = editor->dataSection().NewDataNameTF()->geometry();

    // The new size is given relative to the editor's present one, so the content should gain the
    // same 200 by 100 whatever else the window holds: 1000 x 600 becomes 1200 x 700.
    editor->resize(editor->width() + 200, editor->height() + 100);
    flush();
    ASSERT_EQ(content->size(), QSize(1200, 700));
    // adjusted() adds its numbers to the left, top, right and bottom edges, so (0, 0, 0, 100)
    // lowers the bottom edge alone; translated() shifts the whole rectangle and keeps its size.
    EXPECT_EQ(editor->LB()->geometry(), list.adjusted(0, 0, 0, 100));       // taller only
    EXPECT_EQ(editor->pageSection().PDFView()->geometry(), view.adjusted(0, 0, 200, 100)); // larger
    EXPECT_EQ(editor->entry().ContentsTF()->geometry(), entry.translated(0, 100));   // sections B to F move down
    EXPECT_EQ(editor->pageSection().LaunchBV()->geometry(), launch.translated(200, 0));    // top-right row
    EXPECT_EQ(editor->PushButton1()->geometry(), close);                     // top-left row
    EXPECT_EQ(editor->dataSection().NewDataNameTF()->geometry(), name);

    // 500 x 300 is half the content's minimum each way; the window has to refuse it and leave the
    // content at 1000 x 600 or more.
    editor->resize(500, 300);
    flush();
    EXPECT_GE(content->width(), 1000);
    EXPECT_GE(content->height(), 600);
}

TEST_F(EditWindowForm, ThePlaceIsStoredOnCloseAndRestoredOnOpen)
{
    const QString placeFile = QDir(session.home.prefFolder()).filePath(QStringLiteral("EditWindowPref.txt"));
    openEditor();
    const QRect first = editor->geometry();
    // A QPointer turns null when its object is destroyed, whereas `editor` keeps the old address
    // until openEditor() sets it again.
    QPointer<EditWindow> closing = editor;
    editor->close();
    // flush() runs deferred deletions; the assertion after it needs the object gone, not just
    // hidden.
    flush();
    ASSERT_TRUE(closing.isNull());
    // The file holds x, y, width and height in that order, one number to a line, with a line end
    // after the last one too.
    EXPECT_EQ(readFile(placeFile), QStringLiteral("%1\n%2\n%3\n%4\n")
                                       .arg(first.x())
                                       .arg(first.y())
                                       .arg(first.width())
                                       .arg(first.height())
                                       .toUtf8());

    QFile file(placeFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // 1100 x 700 lies above the content's minimum of 1000 x 600, so the stored size can come back
    // unchanged.
    file.write("40\n50\n1100\n700\n");
    file.close();
    openEditor();
    EXPECT_EQ(editor->geometry(), QRect(40, 50, 1100, 700));
}
