// The PDF viewer: where it opens, its settings file, its tabs and the
// commands that reach the windows beside it.
#include "app/App.h"
#include "pdfviewer/PDFWindow.h"
#include "platform/BevelButton.h"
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
#include <QTimer>
#include <gtest/gtest.h>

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
    viewer->mSetPDF(QString(), QStringLiteral("A.pkg"), 0);
    viewer->mSetPDF(QString(), QStringLiteral("B.pkg"), 1);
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

    EXPECT_EQ(viewer->mSetPDF(one, QStringLiteral("Book.pkg"), 4), 0);
    EXPECT_EQ(viewer->tabCount(), 1);
    EXPECT_EQ(viewer->TB()->caption(0), QStringLiteral("Book.pkg"));
    EXPECT_TRUE(viewer->Timer1()->isActive());

    viewer->resize(viewer->width() + 100, viewer->height() + 50);
    EXPECT_EQ(viewer->mSetPDF(two, QStringLiteral("Vol.pkg 2.pkg"), 7), 1);
    EXPECT_EQ(viewer->TB()->caption(1), QStringLiteral("Vol 2"));
    EXPECT_EQ(viewer->TB()->value(), 0) << "the shown tab stays";
    EXPECT_EQ(viewer->pIdArray, QList<int>({4, 7}));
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

    viewer->FindLabel_MouseUp(0);
    EXPECT_EQ(helpLeft, 710);
    EXPECT_EQ(helpText.split(u'\n').size(), 7);
    EXPECT_FALSE(helpText.endsWith(u'\n'));
    EXPECT_TRUE(helpText.startsWith(QStringLiteral("・検索：")));
}
