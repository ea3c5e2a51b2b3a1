// The editor's place file read back: what each kind of file gives the window.
#include "EditorFixture.h"
#include "editor/EditorEntrySection.h"

#include "shell/MenuRouter.h"
#include "data/EditorPageTable.h"
#include "pdfviewer/PDFWindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <QDir>
#include <QFile>
#include <QPointer>

namespace {

class EditWindowPlace : public EditorTest {
protected:
    QString placeFile() const
    {
        return QDir(session.home.prefFolder()).filePath(QStringLiteral("EditWindowPref.txt"));
    }
    // Hides the fixture's closeEditor(bool) and adds the check that the window was destroyed.
    // Closing also stores the window's place, so whatever a test wrote to the file is replaced
    // here.
    void closeEditor()
    {
        QPointer<EditWindow> closing = editor;
        editor->close();
        flush();
        ASSERT_TRUE(closing.isNull());
    }
    void writePlaceFile(const QByteArray& text)
    {
        QFile file(placeFile());
        // Truncating drops the previous text, and `file` closes when it goes out of scope, so the
        // new text is on disk before the next openEditor().
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
};

} // namespace

TEST_F(EditWindowPlace, EachPlaceWithoutANumberKeepsTheFormsValueAndTheSizeNeverGoesBelowTheMinimum)
{
    // The form's place and its smallest size, as the editor opens without a file.
    openEditor();
    const QRect form = editor->geometry();
    closeEditor();
    // Closing has just written the file; it has to go so that the second opening falls back on the
    // form's own values.
    ASSERT_TRUE(QFile::remove(placeFile()));
    openEditor();
    EXPECT_EQ(editor->geometry(), form);
    // Qt raises a size below the minimum to the minimum, so reading it back gives the smallest
    // size without spelling it out as a number.
    editor->resize(10, 10);
    const QSize least = editor->size();
    closeEditor();

    const struct {
        const char* file;
        QRect expected;
    } cases[] = {
        {"40\n50\n1100\n700\n", QRect(40, 50, 1100, 700)},
        {"40\r\n50\r\n1100\r\n700", QRect(40, 50, 1100, 700)},        // other line ends, no last one
        {"250.9\n40.7\n1100.2\n700\n", QRect(250, 40, 1100, 700)},    // fractions cut toward zero
        {"40\n50\n1100\n700\n9\n9\n", QRect(40, 50, 1100, 700)},      // lines after the fourth
        {"60\n70\n", QRect(60, 70, form.width(), form.height())},   // a short file
        {"x\n70\nwide\n800\n", QRect(form.x(), 70, form.width(), 800)},  // damaged lines
        {"", form},
        {"10\n20\n300\n200\n", QRect(10, 20, least.width(), least.height())},  // below the minimum
    };
    // The file has to be there before the editor opens. Lines are judged one by one: "x", 70,
    // "wide", 800 keeps the form's x and width but takes y = 70 and height = 800.
    for (const auto& c : cases) {
        writePlaceFile(c.file);
        openEditor();
        EXPECT_EQ(editor->geometry(), c.expected) << c.file;
        closeEditor();
    }
}

TEST_F(EditWindowPlace, BackAndNextOnAnEmptyListSelectNothingAndPageUpAndDownWithoutAPdfAreHandled)
{
    openEditor();
    ASSERT_EQ(editor->pageTable().rowCount(), 0);
    const Qt::KeyboardModifiers cmdShift = Qt::ControlModifier | Qt::ShiftModifier;
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down}) {
        QTest::keyClick(editor->entry().ContentsTF(), key, cmdShift);
        EXPECT_EQ(editor->selectedRow(), -1);
        EXPECT_EQ(QApplication::focusWidget(), editor->entry().ContentsTF());
    }
    // Page Up and Page Down find no document and count as dealt with.
    for (const char* name : {"PDFUp", "PDFDown"})
        EXPECT_TRUE(MenuRouter::choose(editor, QString::fromLatin1(name))) << name;
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(EditWindowPlace, TheCloseButtonClosesAnOpenViewerAndMakesNone)
{
    // Counts visible windows by object name instead of asking PDFWindow::instance(), which would
    // make the very viewer whose absence is checked.
    auto viewers = [] {
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            count += window->objectName() == QLatin1String("PDFWindow") && window->isVisible();
        return count;
    };
    openEditor();
    editor->PushButton1()->click();
    flush();
    EXPECT_EQ(viewers(), 0);

    openEditor();
    PDFWindow::instance();
    ASSERT_EQ(viewers(), 1);
    editor->PushButton1()->click();
    flush();
    EXPECT_EQ(viewers(), 0);
    // The viewer has to be destroyed, not just hidden; viewers() would give 0 for a hidden one as
    // well.
    EXPECT_EQ(PDFWindow::existing(), nullptr);
}
