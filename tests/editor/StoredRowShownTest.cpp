// The entry field and the palette show the selected row as it is stored,
// whatever changed it, so that a keystroke edits what is in the row; and
// contents of any length go through both and a save whole.
#include "ContentsFixture.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "editor/ReplaceWin.h"
#include "platform/BevelButton.h"
#include "support/app/PopupChoice.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

// Zero-based positions in the Special popup, handed to chooseSpecial; a row inserted above one of
// them would make the tests press another command.
enum { AddRow = 0, ReplaceRow = 1, UndoRow = 26 };

class StoredRowShown : public ContentsTest {
protected:
    ~StoredRowShown() override
    {
        // A derived destructor runs before its base's, so the palette is closed while the fixture
        // is still whole.
        if (DrawWin* palette = DrawWin::existing())
            palette->close();
        flush();
    }
    QByteArray dataTxt() const { return readFile(QDir(library()).filePath(QStringLiteral("Livre.pkg/Data.txt"))); }
    // A failed ASSERT_TRUE leaves only this helper; the calling test goes on to its comparisons.
    void chooseSpecial(int row) { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), row)); }
    // The range counts rows from 1 while selectRow and contents count from 0: "1" to "1" is row 0
    // alone.
    void setRange(const char* start, const char* end)
    {
        editor->range().StartTF()->setText(QString::fromLatin1(start));
        editor->range().EndTF()->setText(QString::fromLatin1(end));
    }
};

// The cases run in order on the same rows, and each starts from the text the one before left, its
// typed "s" included. Row 0 goes mot1, </Index/_/mot1/>s, mot1s, word1ss, collés, cellules,
// celluless, so a case moved or removed changes what the later ones must expect.
TEST_F(StoredRowShown, AfterEveryBatchChangeAKeystrokeEditsTheRowAsStored)
{
    openWith({"mot1", "mot2"});
    const struct {
        const char* path;
        std::function<void()> change;
        QString stored;   // row 0 after the change
    } cases[] = {
        {"Special: add prefix and suffix",
         [this] {
             setRange("1", "2");
             editor->entry().AddTF1()->setText(QStringLiteral("</Index/_/"));
             editor->entry().AddTF2()->setText(QStringLiteral("/>"));
             chooseSpecial(AddRow);
         },
         QStringLiteral("</Index/_/mot1/>")},
        {"Special: undo",
         [this] {
             setRange("1", "2");
             chooseSpecial(UndoRow);
         },
         QStringLiteral("mot1")},
        {"find and replace",
         [this] {
             setRange("1", "1");
             // Set up before the command is chosen, because the window's fields can be filled only
             // once it shows.
             whenReplaceWinShows([](ReplaceWin* window) {
                 window->TF(0)->setText(QStringLiteral("mot"));
                 window->TF(1)->setText(QStringLiteral("word"));
                 window->ReplaceBT()->click();
                 window->PushButton1()->click();
             });
             chooseSpecial(ReplaceRow);
             flush();
         },
         QStringLiteral("word1s")},
        {"paste",
         [this] {
             // The second line equals what row 1 already holds, so the paste leaves "mot2" there
             // for the final save.
             QApplication::clipboard()->setText(QStringLiteral("collé\nmot2"));
             editor->rowsSection().DataPasteBV()->menu()->actions().at(0)->trigger();
         },
         QStringLiteral("collé")},
        {"cell edited in place",
         [this] {
             EditorPageTable& rows = editor->pageTable();
             // Goes straight to the model with no cell editor open, so the field has to follow the
             // model itself.
             rows.setData(rows.index(0, EditorPageTable::ContentsColumn), QStringLiteral("cellule"));
         },
         QStringLiteral("cellule")},
        {"Write",
         [this] {
             // Contents stay as the last keystroke left them; the field must still match the row
             // afterwards.
             setRange("1", "2");
             editor->range().PdfPageBT()->click();
         },
         QStringLiteral("cellules")},
    };
    for (const auto& c : cases) {
        editor->selectRow(0);
        // End is pressed before the change and not again after it, so the "s" typed later also
        // checks that the cursor stands at the end of the new text.
        QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_End);
        c.change();
        EXPECT_EQ(editor->pageTable().contents(0), c.stored) << c.path;
        EXPECT_EQ(editor->entry().ContentsTF()->text(), c.stored) << c.path;
        ASSERT_NE(DrawWin::existing(), nullptr);
        EXPECT_EQ(DrawWin::existing()->TA()->text(), c.stored) << c.path;
        QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_S);
        EXPECT_EQ(editor->pageTable().contents(0), c.stored + u's') << c.path;
        EXPECT_EQ(DrawWin::existing()->TA()->text(), c.stored + u's') << c.path;
    }
    // The find-and-replace window closed leaves the activation to a window
    // manager, which the offscreen platform lacks.
    QApplication::setActiveWindow(editor);
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // Row 0 is "cellules" from the Write case plus its last typed "s".
    EXPECT_EQ(dataTxt(), "1\tcelluless\n2\tmot2\n");
}

TEST_F(StoredRowShown, ContentsOfAnyLengthGoThroughTheFieldThePaletteAndASaveWhole)
{
    // Longer than 32767, the default maxLength of a QLineEdit, so a field left at that default
    // would cut the row.
    const QString longRow(40000, u'x');
    openWith({longRow, "court"});
    editor->selectRow(0);
    EXPECT_EQ(editor->entry().ContentsTF()->text().size(), 40000) << "the field shows the whole row";
    QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_End);
    QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_A);
    EXPECT_EQ(editor->pageTable().contents(0), longRow + u'a');
    EXPECT_EQ(DrawWin::existing()->TA()->text(), longRow + u'a');

    // Pasted into the field, and typed on in the palette.
    editor->selectRow(1);
    QApplication::clipboard()->setText(QString(40000, u'y'));
    // No End is pressed first: the expected text needs the cursor after "court" once the row is
    // selected.
    QTest::keyClick(editor->entry().ContentsTF(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(DrawWin::existing()->TA(), Qt::Key_End);
    QTest::keyClick(DrawWin::existing()->TA(), Qt::Key_Z);
    // The "z" typed in the palette must come back to the row and the field, behind the pasted
    // text.
    const QString pasted = QStringLiteral("court") + QString(40000, u'y') + u'z';
    EXPECT_EQ(editor->pageTable().contents(1), pasted);
    EXPECT_EQ(editor->entry().ContentsTF()->text(), pasted);

    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    // Neither row was given a page number, so both lines begin with the tab.
    EXPECT_EQ(dataTxt(), "\t" + (longRow + u'a').toUtf8() + "\n\t" + pasted.toUtf8() + "\n");
}

TEST_F(StoredRowShown, ACellEditedInPlaceTakesContentsOfAnyLength)
{
    openEditor();
    makeNewData(QStringLiteral("Neuf"), 1);
    QTableView* list = editor->LB();
    list->edit(editor->pageTable().index(0, EditorPageTable::ContentsColumn));
    // The cell editor is a child of the list's viewport while editing lasts, so it is looked up
    // before Return ends the edit.
    auto* cell = list->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(cell, nullptr);
    QApplication::clipboard()->setText(QString(40000, u'c'));
    QTest::keyClick(cell, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(cell, Qt::Key_Return);
    flush();   // the list takes the cell's text once the key is handled
    EXPECT_EQ(editor->pageTable().contents(0), QString(40000, u'c'));
}

} // namespace
