// What the editor does as a data opens: a PDF it cannot read and a Data.txt
// that is not UTF-8 are named, neither costs a row or a byte unasked, the
// PDF comes up fitted and the palette at the editor's top.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRowsSection.h"

#include "data/EditorPageTable.h"
#include "data/MissingPdfMessage.h"
#include "data/PackageReader.h"
#include "editor/DrawWin.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>

namespace {

// The editor is opened before each test body with no data in it, so a test decides itself what is
// opened first.
class DataOpening : public EditorTest {
protected:
    DataOpening() { openEditor(); }
    // Opening a data can bring up the palette as a window of its own, so it is closed here and not
    // left to the next test. It is looked up because a test may end without one.
    ~DataOpening() override
    {
        if (DrawWin* palette = DrawWin::existing())
            palette->close();
        flush();
    }
    QString dataFile(const QString& name) const
    {
        return QDir(library()).filePath(name + QStringLiteral(".pkg/Data.txt"));
    }
};

TEST_F(DataOpening, ABrokenPdfLinkIsNamedAndCostsNoRow)
{
    // Each line is the book page, a tab and the contents; rows() puts the row's number before
    // them.
    const QByteArray data = "i\tone\nii\ttwo\n";
    const QString package = makePackage(QStringLiteral("Perdu"), data, 2);
    const QString pdf = QDir(session.home.path()).filePath(QStringLiteral("Perdu.pdf"));
    // The PDF lies outside the package, so removing it leaves the package's link pointing at
    // nothing.
    ASSERT_TRUE(QFile::remove(pdf));

    editor->dataSection().mOpenData(package);
    EXPECT_EQ(session.dialogs.messages, QStringList{missingPdfMessage() + u'\n' + pdf});
    EXPECT_EQ(rows(), (QStringList{"1|i|one", "2|ii|two"}));
    EXPECT_FALSE(editor->rowsSection().ListRemoveBV()->isEnabled()) << "nothing points the user to removing rows";
    // With no readable PDF there is no page count to compare with the two rows, so neither button
    // is offered.
    EXPECT_FALSE(editor->rowsSection().LIstAddBV()->isEnabled());

    // Reloading tells again while the link is broken.
    session.dialogs.messages.clear();
    editor->pageSection().ReloardBV()->click();
    EXPECT_EQ(session.dialogs.messages, QStringList{missingPdfMessage() + u'\n' + pdf});

    // Opening and closing without an edit must leave the file byte for byte, even while the PDF is
    // missing.
    editor->PushButton1()->click();
    flush();
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Perdu"))), data);
}

TEST_F(DataOpening, ADataTxtThatIsNotUtf8OpensOnlyOnceTheUserKnowsWhatASaveDoes)
{
    // A first data is open so that the "No" below has something to leave in place.
    const QString kept = makePackage(QStringLiteral("Livre"), "1\tintact\n", 1);
    editor->dataSection().mOpenData(kept);
    // The byte E9 starts a three-byte UTF-8 sequence, but a line end follows it, so it is invalid.
    // The line end still counts and the second row is read.
    const QByteArray damaged = "1\tcaf\xe9\n2\tok\n";
    const QString package = makePackage(QStringLiteral("Abime"), damaged, 2);
    session.dialogs.log.clear();

    // Answers are queued before the call because the question is asked and answered inside it.
    session.dialogs.questionAnswers.enqueue(1);   // No
    editor->dataSection().mOpenData(package);
    ASSERT_EQ(session.dialogs.log.size(), 1);
    EXPECT_TRUE(session.dialogs.log[0].startsWith(QStringLiteral("question: ") + PackageReader::damagedDataNotice()))
        << session.dialogs.log[0].toStdString();
    EXPECT_EQ(rows(), QStringList{"1|1|intact"}) << "the open data stays";
    EXPECT_EQ(editor->pDataFi(), dataFile(QStringLiteral("Livre")));

    session.dialogs.questionAnswers.enqueue(0);   // Yes
    editor->dataSection().mOpenData(package);
    EXPECT_EQ(rows(), (QStringList{"1|1|caf\uFFFD", "2|2|ok"}));
    editor->PushButton1()->click();
    flush();
    // The row shows U+FFFD where the file has E9, so a save would have replaced that byte for
    // good.
    EXPECT_EQ(readFile(dataFile(QStringLiteral("Abime"))), damaged) << "nothing changed: nothing saved";
}

TEST_F(DataOpening, ThePdfComesUpFittedAndThePaletteLevelWithThePage)
{
    // Away from the screen's top, the palette's position can match the page's only if it was
    // really placed there.
    editor->move(40, 120);
    makeNewData(QStringLiteral("Neuf"), 2);
    PageView* view = editor->pageSection().PDFView();
    EXPECT_TRUE(view->autoScales());
    EXPECT_LT(view->scaleFactor(), 1.0) << "the whole page, not 100 % cut off";
    // Later openings are compared with this scale, which holds as long as the test PDFs share one
    // page size.
    const double fitted = view->scaleFactor();
    editor->selectRow(0);
    EXPECT_DOUBLE_EQ(view->scaleFactor(), fitted) << "selecting row 1 keeps the scale";

    DrawWin* palette = DrawWin::existing();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    // The palette is a separate window with its y in screen coordinates, so the page's top is
    // mapped to the screen too.
    const int pageTop = view->mapToGlobal(QPoint(0, 0)).y();
    EXPECT_EQ(palette->y(), pageTop);

    // Opened or reloaded, the PDF is fitted again whatever the zoom was.
    const QString package = makePackage(QStringLiteral("Livre"), "1\tun\n2\tdeux\n", 2);
    // Both the palette's height and the zoom are spoiled first, so the checks below can't pass on
    // what was left from before.
    palette->move(palette->x(), 400);
    view->setScaleFactor(2.0);
    editor->dataSection().mOpenData(package);
    EXPECT_TRUE(view->autoScales());
    EXPECT_DOUBLE_EQ(view->scaleFactor(), fitted);
    EXPECT_EQ(palette->y(), pageTop);
    view->setScaleFactor(2.0);
    editor->pageSection().ReloardBV()->click();
    EXPECT_TRUE(view->autoScales());
    EXPECT_DOUBLE_EQ(view->scaleFactor(), fitted);
}

} // namespace
