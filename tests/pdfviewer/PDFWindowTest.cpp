// The PDF viewer: where it opens, its settings file, its tabs and the
// commands that reach the windows beside it.
#include "app/App.h"
#include "pageview/PagePane.h"
#include "pdfviewer/PDFWindow.h"
#include "pdfviewer/PDFViewerTab.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "support/app/AppSession.h"
#include "support/core/PdfFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {

class PDFWindowTest : public ::testing::Test {
protected:
    PDFWindowTest()
    {
        PDFWindow::Neighbours links;
        links.editorFrame = [this] { return editorFrame; };
        links.mainWindowFrame = [this] { return mainFrame; };
        links.showHelp = [this](const QString& text, int left) {
            helpText = text;
            helpLeft = left;
        };
        links.showPalette = [this](const QPoint& corner) { paletteCorner = corner; };
        PDFWindow::setNeighbours(links);
    }
    ~PDFWindowTest() override
    {
        closeViewer();
        PDFWindow::setNeighbours({});
    }
    static void closeViewer()
    {
        if (PDFWindow* viewer = PDFWindow::existing())
            viewer->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(PDFWindow::existing(), nullptr);
    }
    QString settingsFile() const { return PDFWindow::settingsFile(); }
    QString makePdf(const QString& name, int pages) const
    {
        const QString path = QDir(session.home.path()).filePath(name);
        EXPECT_TRUE(PdfFixture::write(path, pages));
        return path;
    }
    // Types `text` into the shown tab's find field and presses Return there.
    static void find(PDFWindow* viewer, const QString& text)
    {
        QLineEdit* field = viewer->FindTF(viewer->TB()->value());
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Return);
    }
    // The page field of tab `index` once the timer has had its turn.
    static QString pageField(PDFWindow* viewer, int index, const QString& expected)
    {
        if (!QTest::qWaitFor([&] { return viewer->PageTF(index)->text() == expected; }, 2000))
            ADD_FAILURE() << "the page field did not follow";
        return viewer->PageTF(index)->text();
    }
    static QString percent(double scale) { return QString::number(scale * 100.0, 'f', 2) + QStringLiteral(" %"); }
    void writeSettings(const QByteArray& text) const
    {
        QFile file(settingsFile());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    AppSession session;
    QRect editorFrame{20, 40, 1000, 600};
    QRect mainFrame{10, 30, 700, 500};
    QString helpText;
    int helpLeft = -1;
    QPoint paletteCorner{-1, -1};
};

} // namespace

TEST_F(PDFWindowTest, OpensBesideItsNeighbourOrWhereItsSettingsFileSays)
{
    ASSERT_FALSE(settingsFile().isEmpty());
    QFile::remove(settingsFile());
    // No file: at the right of the main window, 600 wide, down to the screen's bottom.
    PDFWindow* viewer = PDFWindow::instance();
    const QRect placed = viewer->geometry();
    const int bottom = QGuiApplication::primaryScreen()->availableGeometry().bottom() + 1;
    EXPECT_EQ(placed.x(), 710);
    EXPECT_EQ(placed.width(), 600);
    EXPECT_EQ(placed.y() + placed.height(), bottom);
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("Window-0"));
    EXPECT_TRUE(viewer->isVisible());
    closeViewer();

    const struct {
        bool editMode;
        const char* file;
        QRect expected;
    } cases[] = {
        {false, "100\n50\n700\n900\n", QRect(100, 50, 700, 900)},
        {false, "250.9\r\n-30.5\r\n700\r\n900", QRect(250, -30, 700, 900)},
        {false, "100\n50\n700\n900\n1\n2\n", QRect(100, 50, 700, 900)},     // six lines: the first four
        {false, "100\n50\nwide\n900\n", QRect(100, 50, 600, 900)},          // no number: the form's width
        {false, "100\n50\n", QRect(100, 50, 600, bottom - placed.y())},     // short: the rest as without a file
        {true, "100\n50\n700\n900\n", QRect(1020, 40, 700, 900)},           // edit mode: beside the editor
    };
    for (const auto& c : cases) {
        App::instance()->pEditMode = c.editMode;
        writeSettings(c.file);
        viewer = PDFWindow::instance();
        EXPECT_EQ(viewer->geometry(), c.expected) << c.file;
        closeViewer();
    }
    // A size below the window's minimum is not taken.
    App::instance()->pEditMode = false;
    writeSettings("100\n50\n10\n10\n");
    viewer = PDFWindow::instance();
    EXPECT_GE(viewer->width(), 64);
    EXPECT_GE(viewer->height(), 64);
}

TEST_F(PDFWindowTest, SaveSettingsOnAnyTabWritesTheFrameThatTheNextOpeningRestores)
{
    QFile::remove(settingsFile());
    PDFWindow* viewer = PDFWindow::instance();
    viewer->mSetPDF(QString(), QStringLiteral("A.pkg"));
    viewer->mSetPDF(QString(), QStringLiteral("B.pkg"));
    viewer->setGeometry(120, 80, 640, 700);
    viewer->SaveSettings(1)->click();
    EXPECT_EQ(readFile(settingsFile()), QByteArray("120\n80\n640\n700\n"));
    closeViewer();
    viewer = PDFWindow::instance();
    EXPECT_EQ(viewer->geometry(), QRect(120, 80, 640, 700));
    // The settings file lives in the data folder, not among the preferences.
    EXPECT_FALSE(QFile::exists(QDir(session.home.prefFolder()).filePath(QStringLiteral("PDFWindow.txt"))));
}

TEST_F(PDFWindowTest, TheFirstDataTakesTabZeroAndEachFurtherDataGetsATabOfItsOwn)
{
    const QString one = QDir(session.home.path()).filePath(QStringLiteral("one.pdf"));
    const QString two = QDir(session.home.path()).filePath(QStringLiteral("two.pdf"));
    ASSERT_TRUE(PdfFixture::write(one, 3));
    ASSERT_TRUE(PdfFixture::write(two, 2));
    PDFWindow* viewer = PDFWindow::instance();
    EXPECT_FALSE(viewer->Timer1()->isActive());
    // With no document the page field's timer changes nothing and raises nothing.
    viewer->Timer1_Action();
    EXPECT_EQ(viewer->PageTF(0)->text(), QStringLiteral("0000 / 0000"));

    EXPECT_EQ(viewer->mSetPDF(one, QStringLiteral("Book.pkg")), 0);
    EXPECT_EQ(viewer->tabCount(), 1);
    EXPECT_EQ(viewer->TB()->caption(0), QStringLiteral("Book.pkg"));
    EXPECT_TRUE(viewer->Timer1()->isActive());

    viewer->resize(viewer->width() + 100, viewer->height() + 50);
    EXPECT_EQ(viewer->mSetPDF(two, QStringLiteral("Vol.pkg 2.pkg")), 1);
    EXPECT_EQ(viewer->TB()->caption(1), QStringLiteral("Vol 2"));
    EXPECT_EQ(viewer->TB()->value(), 0) << "the shown tab stays";
    for (const char* name : {"PDFView", "PageTF", "FindTF", "FindLabel", "ZoomINBT", "ZoomOutBT", "ZoomTF",
                             "ReloadBT", "LaunchBT", "SaveSettings"}) {
        const QString member = QStringLiteral("%1(1)").arg(QLatin1String(name));
        auto* control = viewer->findChild<QWidget*>(member);
        auto* model = viewer->findChild<QWidget*>(QStringLiteral("%1(0)").arg(QLatin1String(name)));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_EQ(control->parentWidget(), viewer->TB()->page(1)) << name;
        EXPECT_EQ(control->geometry(), model->geometry()) << name << " follows tab 0 after the resize";
    }
    EXPECT_TRUE(viewer->FindTF(1)->isHidden());
    EXPECT_TRUE(viewer->FindLabel(1)->isHidden());

    // Launch hands over the PDF of the tab shown, whichever tab's button is pressed.
    viewer->LaunchBT(1)->click();
    ASSERT_EQ(session.dialogs.openedUrls.size(), 1);
    EXPECT_EQ(session.dialogs.openedUrls.at(0).toLocalFile(), one);
    viewer->TB()->setValue(1);
    viewer->LaunchBT(0)->click();
    ASSERT_EQ(session.dialogs.openedUrls.size(), 2);
    EXPECT_EQ(session.dialogs.openedUrls.at(1).toLocalFile(), two);
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

TEST_F(PDFWindowTest, TheHelpLabelAndDrawWindowCallUpTheirWindowsBesideTheirNeighbours)
{
    PDFWindow* viewer = PDFWindow::instance();
    viewer->move(150, 90);
    viewer->BevelButton1()->click();
    EXPECT_EQ(paletteCorner, viewer->geometry().topLeft());

    QTest::mouseClick(viewer->FindLabel(0), Qt::LeftButton);
    EXPECT_EQ(helpLeft, 710);
    EXPECT_EQ(helpText.split(u'\n').size(), 7);
    EXPECT_FALSE(helpText.endsWith(u'\n'));
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("・検索：")));
}

TEST_F(PDFWindowTest, ReturnInTheFindFieldShowsTheNextOccurrenceAndThePageFieldFollows)
{
    PDFWindow* viewer = PDFWindow::instance();
    viewer->mSetPDF(makePdf(QStringLiteral("book.pdf"), 5), QStringLiteral("Book.pkg"));
    PagePane* pages = viewer->pages(0);
    ASSERT_EQ(pages->pageCount(), 5);
    EXPECT_EQ(pageField(viewer, 0, QStringLiteral("1 / 5")), QStringLiteral("1 / 5"));

    // Typing alone finds nothing; Return finds without regard to case, and the
    // key still reaches the field.
    QLineEdit* field = viewer->FindTF(0);
    QTest::keyClicks(field, QStringLiteral("page 4"));
    EXPECT_EQ(pages->currentPage(), 0);
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(field->text(), QStringLiteral("page 4"));
    EXPECT_EQ(pages->currentPage(), 3);
    EXPECT_EQ(pages->view()->selectionText(), QStringLiteral("Page 4"));
    EXPECT_EQ(pageField(viewer, 0, QStringLiteral("4 / 5")), QStringLiteral("4 / 5"));

    // The next find starts after the hit; past the last one the view goes back
    // to the first page with nothing selected, and the find after that starts over.
    const struct {
        int page;
        bool selected;
    } steps[] = {{4, true}, {0, false}, {0, true}, {1, true}};
    for (const auto& step : steps) {
        find(viewer, QStringLiteral("Page"));
        EXPECT_EQ(pages->currentPage(), step.page);
        EXPECT_EQ(pages->view()->currentSelection().isValid(), step.selected) << step.page;
    }
    EXPECT_EQ(pageField(viewer, 0, QStringLiteral("2 / 5")), QStringLiteral("2 / 5"));

    // While the application has stopped it, the page field keeps its text.
    viewer->pTimerStop = true;
    find(viewer, QStringLiteral("Page 5"));
    EXPECT_EQ(pages->currentPage(), 4);
    QTest::qWait(300);
    EXPECT_EQ(viewer->PageTF(0)->text(), QStringLiteral("2 / 5"));
}

TEST_F(PDFWindowTest, EachTabShowsItsOwnPdfWithItsOwnZoomFindAndPageField)
{
    PDFWindow* viewer = PDFWindow::instance();
    viewer->mSetPDF(makePdf(QStringLiteral("one.pdf"), 3), QStringLiteral("One.pkg"));
    viewer->mSetPDF(makePdf(QStringLiteral("two.pdf"), 2), QStringLiteral("Two.pkg"));
    ASSERT_EQ(viewer->pages(0)->pageCount(), 3);
    ASSERT_EQ(viewer->pages(1)->pageCount(), 2);
    EXPECT_EQ(pageField(viewer, 0, QStringLiteral("1 / 3")), QStringLiteral("1 / 3"));

    // Loading shows the fitted scale; each zoom step is a factor of the square
    // root of two, shown with two decimals in the field of the pressed button's tab.
    const double fitted = viewer->pages(1)->scale();
    EXPECT_EQ(viewer->ZoomTF(1)->text(), percent(fitted));
    QTest::mouseClick(viewer->ZoomINBT(1), Qt::LeftButton);
    QTest::mouseClick(viewer->ZoomINBT(1), Qt::LeftButton);
    EXPECT_NEAR(viewer->pages(1)->scale(), 2 * fitted, 1e-9);
    EXPECT_EQ(viewer->ZoomTF(1)->text(), percent(2 * fitted));
    QTest::mouseClick(viewer->ZoomOutBT(1), Qt::LeftButton);
    EXPECT_NEAR(viewer->pages(1)->scale(), std::sqrt(2.0) * fitted, 1e-9);
    EXPECT_EQ(viewer->ZoomTF(1)->text(), percent(viewer->pages(1)->scale()));
    EXPECT_EQ(viewer->pages(0)->scale(), fitted) << "tab 0 keeps its scale";
    EXPECT_EQ(viewer->ZoomTF(0)->text(), percent(fitted));

    // Find and the page field work on the tab shown; the other tab's field rests.
    viewer->TB()->setValue(1);
    find(viewer, QStringLiteral("page 2"));
    EXPECT_EQ(viewer->pages(1)->currentPage(), 1);
    EXPECT_EQ(viewer->pages(0)->currentPage(), 0);
    EXPECT_EQ(pageField(viewer, 1, QStringLiteral("2 / 2")), QStringLiteral("2 / 2"));
    EXPECT_EQ(viewer->PageTF(0)->text(), QStringLiteral("1 / 3"));
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST_F(PDFWindowTest, ReloadReadsThePdfAgainAndAPdfThatCannotBeOpenedIsNamed)
{
    PDFWindow* viewer = PDFWindow::instance();
    const QString pdf = makePdf(QStringLiteral("book.pdf"), 4);
    viewer->mSetPDF(pdf, QStringLiteral("Book.pkg"));
    find(viewer, QStringLiteral("page 3"));
    ASSERT_EQ(viewer->pages(0)->currentPage(), 2);

    // The file changed on disk: Reload shows the new one from its first page.
    ASSERT_TRUE(QFile::remove(pdf));
    ASSERT_TRUE(PdfFixture::write(pdf, 2));
    QTest::mouseClick(viewer->ReloadBT(0), Qt::LeftButton);
    EXPECT_EQ(viewer->pages(0)->pageCount(), 2);
    EXPECT_EQ(viewer->pages(0)->currentPage(), 0);

    // Gone, or not a PDF: the user is told which file, the tab stays empty and
    // its commands do nothing.
    for (const QByteArray& content : {QByteArray(), QByteArray("not a PDF")}) {
        QFile::remove(pdf);
        if (!content.isNull()) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        session.dialogs.messages.clear();
        QTest::mouseClick(viewer->ReloadBT(0), Qt::LeftButton);
        ASSERT_EQ(session.dialogs.messages.size(), 1);
        EXPECT_TRUE(session.dialogs.messages.at(0).endsWith(pdf)) << session.dialogs.messages.at(0).toStdString();
        EXPECT_FALSE(viewer->pages(0)->hasPages());
        find(viewer, QStringLiteral("page"));
        QTest::mouseClick(viewer->ZoomINBT(0), Qt::LeftButton);
        viewer->Timer1_Action();
        EXPECT_EQ(session.dialogs.messages.size(), 1);
    }
}
