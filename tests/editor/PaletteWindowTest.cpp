// The floating text palette: mirroring the entry field, stepping from its
// keyboard, closing with the editor, and its settings file.
#include "ContentsFixture.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "editor/HelpLabel.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace {

// The palette is one shared window that outlives a single call, so each test has to leave none
// behind for the next.
class Palette : public ContentsTest {
protected:
    // Runs before the destructors of the base fixtures, so a palette left open by a test is closed
    // and gone while the rest of the fixture still stands.
    ~Palette() override
    {
        if (DrawWin* palette = DrawWin::existing())
            palette->close();
        flush();
    }
    // The palette reads this file when it is made and writes it when it closes, so a test must
    // write it before the first call to instance().
    QString settingsFile() const { return QDir(app->pPrefFolder).filePath(QStringLiteral("DrawWin.txt")); }
    void writeSettings(const QByteArray& text) const
    {
        // The file is closed when it goes out of scope, so the text is on the disk before a
        // palette reads it.
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
};

} // namespace

TEST_F(Palette, EntryAndPaletteMirrorEachOtherWithoutEcho)
{
    openWith({"un", "deux", "trois"});
    editor->selectRow(1);
    DrawWin* palette = DrawWin::existing();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->TA()->text(), "deux");
    EXPECT_FALSE(editor->pDirtyFrag()) << "selecting a row is no change";

    // Typed at the end of "deux", the key must reach the palette; the next step types the other
    // way.
    QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral("!"));
    EXPECT_EQ(palette->TA()->text(), "deux!");

    QTest::keyClicks(palette->TA(), QStringLiteral("abc"));
    EXPECT_EQ(editor->entry().ContentsTF()->text(), "deux!abc");
    EXPECT_EQ(editor->pageTable().contents(1), "deux!abc");
    EXPECT_TRUE(editor->pDirtyFrag());
    EXPECT_EQ(palette->TA()->text(), "deux!abc") << "the palette's own text comes back unchanged";

    // With no row selected the entry reaches neither a row nor the palette.
    editor->selectRow(-1);
    // The text is put in the field only, so the palette keeps what the last selected row gave it.
    editor->entry().ContentsTF()->setText(QStringLiteral("perdu"));
    EXPECT_EQ(palette->TA()->text(), "deux!abc");
}

TEST_F(Palette, ReturnStepsOnAndShiftReturnStepsBack)
{
    openWith({"un", "deux", "trois"});
    DrawWin* palette = DrawWin::instance();
    editor->selectRow(-1);
    palette->TA()->setFocus(Qt::MouseFocusReason);
    // setFocus sends no focus event while the window is not active, so one is sent by hand to make
    // the test independent of the window system.
    QFocusEvent focusIn(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(palette->TA(), &focusIn);
    EXPECT_EQ(editor->selectedRow(), 0) << "typing in the palette lands in a row";

    QTest::keyClick(palette->TA(), Qt::Key_Return);
    EXPECT_EQ(editor->selectedRow(), 1);
    EXPECT_EQ(palette->TA()->text(), "deux");
    QTest::keyClick(palette->TA(), Qt::Key_Return, Qt::ShiftModifier);
    // The first press goes from row 1 to row 0; this one finds no row above and stays there.
    QTest::keyClick(palette->TA(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(editor->selectedRow(), 0);
    EXPECT_EQ(palette->TA()->text(), "un");
}

TEST_F(Palette, CheckBox1HidesAndShowsThePalette)
{
    openWith({"un"});
    QTest::mouseClick(editor->entry().CheckBox1(), Qt::LeftButton);
    ASSERT_NE(DrawWin::existing(), nullptr);
    EXPECT_FALSE(DrawWin::existing()->isVisible());
    QTest::mouseClick(editor->entry().CheckBox1(), Qt::LeftButton);
    EXPECT_TRUE(DrawWin::existing()->isVisible());
}

TEST_F(Palette, ClosingTheEditorClosesThePaletteAndALeftPaletteMakesNoEditor)
{
    openWith({"un", "deux"});
    editor->selectRow(0);
    ASSERT_NE(DrawWin::existing(), nullptr);
    // The editor closes its palette with it; flush lets both windows be destroyed before
    // existing() is asked.
    QTest::mouseClick(editor->PushButton1(), Qt::LeftButton);
    flush();
    EXPECT_EQ(DrawWin::existing(), nullptr);
    EXPECT_EQ(EditWindow::existing(), nullptr);

    // A palette without an editor: typing and Return change nothing and make nothing.
    DrawWin* palette = DrawWin::instance();
    QTest::keyClicks(palette->TA(), QStringLiteral("x"));
    QTest::keyClick(palette->TA(), Qt::Key_Return);
    QTest::keyClick(palette->TA(), Qt::Key_Return, Qt::ShiftModifier);
    flush();
    EXPECT_EQ(EditWindow::existing(), nullptr);
    EXPECT_FALSE(app->pEditMode);
}

TEST_F(Palette, SettingsAreReadOnOpenAndWrittenOnClose)
{
    const int fontCount = int(QFontDatabase::families().size());
    ASSERT_GT(fontCount, 0);
    // The font row lies five past the end of the list plus one, the size row is -1 and the size is
    // 15, so each needs its own handling on reading.
    writeSettings("40\n60\n" + QByteArray::number(fontCount + 5) + "\n-1\n15\n1\n");
    DrawWin* palette = DrawWin::instance();
    EXPECT_EQ(palette->FontsPU()->currentIndex(), fontCount - 1) << "the last font when the list is shorter";
    EXPECT_EQ(palette->SizePU()->currentText(), "15");
    // 15 is not a row of the popup, yet it is shown and used: the size counts, not the stored row.
    EXPECT_EQ(palette->SizePU()->findText(palette->SizePU()->currentText()), -1);
    EXPECT_EQ(palette->TA()->font().pointSize(), 15);
    EXPECT_TRUE(palette->SpellCheckCB()->isChecked());

    palette->SizePU()->setCurrentIndex(palette->SizePU()->findText(QStringLiteral("24")));
    palette->close();
    flush();
    const QList<QByteArray> lines = readFile(settingsFile()).split('\n');
    // Six lines, each ended by a newline, split into seven parts with the last one empty.
    ASSERT_EQ(lines.size(), 7);
    // The bounded row is written back, not the larger one that was read.
    EXPECT_EQ(lines[2].toInt(), fontCount - 1);
    EXPECT_EQ(lines[3], "9");   // the row of "24"
    EXPECT_EQ(lines[4], "24");
    EXPECT_EQ(lines[5], "1");
}

TEST_F(Palette, ShortOrMissingSettingsGiveTheDefaults)
{
    // A null array stands for no file at all, the others for a file with too few lines.
    for (const QByteArray& text : {QByteArray(), QByteArray("10\n20\n3\n"), QByteArray("junk\n\x01\x02\n")}) {
        // Closing the palette at the end of each round writes the file, so it is removed before
        // the next.
        QFile::remove(settingsFile());
        if (!text.isNull())
            writeSettings(text);
        DrawWin* palette = DrawWin::instance();
        EXPECT_EQ(palette->SizePU()->currentText(), "18") << text.constData();
        EXPECT_FALSE(palette->SpellCheckCB()->isChecked());
        palette->close();
        flush();
    }
}

TEST_F(Palette, AfterADataOpensThePaletteHidesNeitherTheMenuBarNorSectionA)
{
    // The controls sit in different parents, so their places are turned into screen coordinates to
    // compare them with the palette's frame.
    const auto onScreen = [](const QWidget* control) {
        return QRect(control->mapToGlobal(QPoint(0, 0)), control->size());
    };
    const QString package = makePackage(QStringLiteral("Livre"), "\tun\n", 1);
    openEditor();
    ASSERT_NE(editor, nullptr);
    const QList<const QWidget*> sectionA{editor->ST(15),        editor->HelpST(0),  editor->dataSection().NewDataNameTF(),
                                   editor->dataSection().NewDataBV(),   editor->dataSection().EditDATABV(), editor->dataSection().OpenDatafolderBT()};
    const struct {
        const char* remembered;
        int editorLeft;
        int paletteLeft;   // relative to the editor's left
        bool leftKept;     // the palette covers nothing there and can be reached
    } cases[] = {
        {"left of the editor", 400, -395, true},
        {"over section A", 0, 20, false},
        {"over the page", 0, 600, true},
        {"right of the editor", 0, 1010, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.remembered);
        editor->move(c.editorLeft, 30);
        // The file holds places on the screen, not in the editor: 400 - 395 gives a stored left of
        // 5.
        const int left = c.editorLeft + c.paletteLeft;
        // The stored top of 5 lies above the editor, which is moved to 30, so none of the cases
        // can keep it: the top must become that of the page view.
        writeSettings(QByteArray::number(left) + "\n5\n0\n6\n18\n0\n");
        editor->dataSection().mOpenData(package);
        DrawWin* palette = DrawWin::existing();
        ASSERT_NE(palette, nullptr);
        const QRect frame = palette->frameGeometry();
        EXPECT_FALSE(frame.intersects(onScreen(editor->menuBar())));
        for (const QWidget* control : sectionA)
            EXPECT_FALSE(frame.intersects(onScreen(control))) << control->objectName().toStdString();
        EXPECT_EQ(frame.top(), onScreen(editor->pageSection().PDFView()).top());
        // The left is judged apart from the top: it is kept at 5 and 600, but 20 and 1010 give way
        // to the left of the page view.
        EXPECT_EQ(frame.left(), c.leftKept ? left : onScreen(editor->pageSection().PDFView()).left());
        // The palette must be gone before the next round, or opening the data would find it and
        // not read the new settings.
        palette->close();
        flush();
    }
}

TEST_F(Palette, ARestoredPlaceIsKeptWhileItIsOnAScreen)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    editor->move(0, 30);
    // Taken after the editor was moved, since this screen position is the expected place for a
    // palette without a usable one of its own.
    const QPoint page = editor->pageSection().PDFView()->mapToGlobal(QPoint(0, 0));
    const struct {
        QByteArray settings;
        QPoint place;
    } cases[] = {
        {"40\n60\n0\n6\n18\n0\n", QPoint(40, 60)},
        {"-5000\n-5000\n0\n6\n18\n0\n", page},   // on no screen: over the page
        {QByteArray(), page},                   // none stored
    };
    for (const auto& c : cases) {
        QFile::remove(settingsFile());
        if (!c.settings.isNull())
            writeSettings(c.settings);
        DrawWin* palette = DrawWin::instance();
        // No data is opened here, so the stored place is kept even where it would lie over the
        // editor: 40, 60 stays as it is.
        EXPECT_EQ(palette->pos(), c.place) << c.settings.constData();
        palette->close();
        flush();
    }
}
