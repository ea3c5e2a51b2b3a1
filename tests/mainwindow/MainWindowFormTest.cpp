// The main window's form: every control by name in its place, the file
// page's controls of a window without data, the locks that follow a
// resize, and the two timers.
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "pageview/NewSmartCanvas.h"
#include "shell/AppResources.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/PaintCanvas.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"
#include "support/app/AppSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QFontInfo>
#include <QLineEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QStringList kControlArrays{
    QStringLiteral("LB"),         QStringLiteral("WaitST"),       QStringLiteral("SearchBT"),
    QStringLiteral("SearchObjectPU"), QStringLiteral("SearchTF"), QStringLiteral("SearchObjectPUNum"),
    QStringLiteral("Label1"),     QStringLiteral("Label2"),       QStringLiteral("ShowIndexBV"),
    QStringLiteral("PDFView"),    QStringLiteral("FindTF"),       QStringLiteral("PrevPageBV"),
    QStringLiteral("NextPageBV"), QStringLiteral("LaunchBV"),     QStringLiteral("PageNumTF"),
    QStringLiteral("CameraBV"),   QStringLiteral("CanvasCB"),     QStringLiteral("PageSizeSeg"),
    QStringLiteral("ViewCanvas")};

// A control's rectangle in the window's content coordinates.
QRect windowRect(const MainWindow* w, const QWidget* control)
{
    return QRect(control->mapTo(w->content(), QPoint(0, 0)), control->size());
}

QWidget* control(const MainWindow* w, const QString& name)
{
    return w->findChild<QWidget*>(name);
}

class MainWindowForm : public ::testing::Test {
protected:
    AppSession session;
    MainWindow* w = nullptr;

    void SetUp() override
    {
        w = session.window(0);
        ASSERT_NE(w, nullptr);
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(MainWindowForm, EveryControlStandsInItsPlace)
{
    const struct {
        const char* name;
        QRect rect;
        bool hidden;
    } cases[] = {
        {"TB", {9, 3, 380, 490}, false},
        {"URLBV", {105, 80, 200, 67}, true},  // moved when the window opens; under the placard
        {"LB(0)", {12, 36, 371, 376}, true},
        {"WaitST(0)", {211, 43, 172, 48}, true},
        {"SearchBT(0)", {78, 466, 44, 20}, false},
        {"SearchObjectPU(0)", {124, 415, 260, 20}, true},
        {"SearchTF(0)", {124, 465, 261, 22}, false},
        {"SearchObjectPUNum(0)", {124, 441, 260, 20}, true},  // under the placard
        {"Label1(0)", {17, 415, 95, 20}, true},
        {"Label2(0)", {18, 440, 95, 20}, true},
        {"ShowIndexBV(0)", {13, 465, 62, 22}, false},
        {"Placard1", {11, 16, 374, 448}, false},
        {"OpenBT", {14, 34, 150, 22}, false},
        {"ExportBV", {229, 34, 150, 22}, false},
        {"FileLB", {11, 59, 369, 405}, false},
        {"StatusST", {14, 16, 365, 20}, false},
        {"PDFTb", {393, 3, 606, 495}, false},
        {"FiveKCB", {395, 36, 328, 20}, false},
        {"PDFView(0)", {393, 61, 600, 430}, true},
        {"FindTF(0)", {868, 35, 120, 22}, true},
        {"PrevPageBV(0)", {395, 35, 40, 22}, true},
        {"NextPageBV(0)", {438, 35, 40, 22}, true},
        {"LaunchBV(0)", {612, 35, 30, 22}, true},
        {"PageNumTF(0)", {483, 35, 90, 22}, true},
        {"CameraBV(0)", {646, 35, 30, 22}, true},
        {"CanvasCB(0)", {688, 36, 69, 20}, true},
        {"PageSizeSeg(0)", {579, 35, 30, 22}, true},
        {"ViewCanvas(0)", {393, 57, 102, 72}, true},
        {"Canvas1", {847, 34, 145, 40}, false},
        {"VersionST", {762, 36, 80, 20}, false},
        {"PB", {0, 486, 106, 20}, true},
        {"AntiAliasCB", {1031, -21, 100, 20}, true},
        {"Label3", {410, 58, 570, 440}, false},
    };
    EXPECT_EQ(w->content()->size(), QSize(1000, 500));
    for (const auto& c : cases) {
        QWidget* found = control(w, QString::fromLatin1(c.name));
        ASSERT_NE(found, nullptr) << c.name;
        EXPECT_EQ(windowRect(w, found), c.rect) << c.name;
        EXPECT_EQ(found->isHidden(), c.hidden) << c.name;
    }
    // Left-half controls lie on the file page, right-half ones on the "Files" tab.
    EXPECT_EQ(w->dataTab(0).controls().SearchTF->parentWidget(), w->TB()->page(0));
    EXPECT_EQ(w->FileLB()->parentWidget(), w->Placard1());
    EXPECT_EQ(w->dataTab(0).controls().PDFView->parentWidget(), w->PDFTb()->page(0));
    EXPECT_EQ(w->Label3()->parentWidget(), w->content());
    EXPECT_FALSE(w->dataTab(0).controls().ShowIndexBV->isEnabled());
    EXPECT_FALSE(w->dataTab(0).controls().ViewCanvas->isEnabled());
}

TEST_F(MainWindowForm, AWindowWithoutDataHoldsOnlyTheFilePage)
{
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Parvelonde"));
    EXPECT_EQ(w->TB()->panelCount(), 1);
    EXPECT_EQ(w->PDFTb()->panelCount(), 1);
    EXPECT_EQ(w->PDFTb()->caption(0), QStringLiteral("Files"));
    EXPECT_EQ(w->TB()->value(), 0);
    EXPECT_EQ(w->PDFTb()->value(), 0);
    for (const QString& name : kControlArrays) {
        EXPECT_NE(control(w, name + QStringLiteral("(0)")), nullptr) << qPrintable(name);
        EXPECT_EQ(control(w, name + QStringLiteral("(1)")), nullptr) << qPrintable(name);
    }
    // The file page has no data, and its canvas stays hidden.
    EXPECT_EQ(w->dataTab(0).data(), nullptr);
    EXPECT_TRUE(w->dataTab(0).controls().ViewCanvas->isHidden());
    EXPECT_EQ(w->pCurrentIDIndex, 0);
    EXPECT_FALSE(w->pTabProtect);
    EXPECT_FALSE(w->pProtectPref);
    // Member 0 of PDFView has its own view, which shows no document.
    EXPECT_EQ(w->dataTab(0).controls().PDFView->currentPage(), -1);
    // A member that does not exist is reported, not read past the array.
    EXPECT_THROW(w->dataTab(1).controls().LB, OutOfRangeError);
}

TEST_F(MainWindowForm, ControlsCarryTheirCaptionsHintsAndItems)
{
    EXPECT_EQ(w->dataTab(0).controls().SearchBT->text(), QStringLiteral("Find"));
    EXPECT_EQ(w->dataTab(0).controls().SearchTF->placeholderText(), QStringLiteral("Input a string to search // ⌘F"));
    EXPECT_EQ(w->dataTab(0).controls().FindTF->placeholderText(), QStringLiteral("Input a string and return // ⌘⇧F"));
    EXPECT_EQ(w->OpenBT()->text(), QStringLiteral("Open the selection"));
    EXPECT_EQ(w->ExportBV()->text(), QStringLiteral("Export the selection"));
    EXPECT_EQ(w->dataTab(0).controls().Label1->text(), QStringLiteral("Letter search: "));
    EXPECT_EQ(w->dataTab(0).controls().Label2->text(), QStringLiteral("Number Search"));
    EXPECT_EQ(w->dataTab(0).controls().WaitST->text(), QStringLiteral("===お待ちください===\nデーターを読み込み中です。"));
    EXPECT_EQ(w->FiveKCB()->text(), QStringLiteral("Check here if your screen is not of 5K resolution."));
    EXPECT_FALSE(w->FiveKCB()->isChecked());
    EXPECT_EQ(w->dataTab(0).controls().CanvasCB->text(), QStringLiteral("Canvas"));
    EXPECT_FALSE(w->AntiAliasCB()->isChecked());
    EXPECT_TRUE(w->dataTab(0).controls().PageNumTF->isReadOnly());
    EXPECT_EQ(w->dataTab(0).controls().LB->model()->columnCount(), 2);
    EXPECT_EQ(w->dataTab(0).controls().LB->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Page"));
    EXPECT_EQ(w->dataTab(0).controls().LB->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Contents"));
    EXPECT_EQ(w->dataTab(0).controls().LB->selectionMode(), QAbstractItemView::SingleSelection);
    EXPECT_TRUE(w->FileLB()->isHeaderHidden());
    EXPECT_EQ(w->FileLB()->columnCount(), 1);

    // Each popup holds two entries and a separator; the number popup starts on "Pdf page".
    const struct {
        QComboBox* popup;
        QString first, second;
        int selected;
    } popups[] = {
        {w->dataTab(0).controls().SearchObjectPU, QStringLiteral("Chapter name"), QStringLiteral("Contents"), 0},
        {w->dataTab(0).controls().SearchObjectPUNum, QStringLiteral("Book page"), QStringLiteral("Pdf page"), 1},
    };
    for (const auto& p : popups) {
        ASSERT_EQ(p.popup->count(), 3);
        EXPECT_EQ(p.popup->itemText(0), p.first);
        EXPECT_EQ(p.popup->itemText(1), p.second);
        EXPECT_EQ(p.popup->currentIndex(), p.selected);
    }
}

TEST_F(MainWindowForm, ToolRowButtonsReadTheirPicturesWhenFirstShown)
{
    const DataTab::Controls& c = w->dataTab(0).controls();
    const struct {
        BevelButton* button;
        QPixmap picture;
    } cases[] = {
        {c.PrevPageBV, AppResources::GoBacksmall()},   {c.NextPageBV, AppResources::GoForwardsmall()},
        {c.LaunchBV, AppResources::Launch22()},        {c.CameraBV, AppResources::camera()},
        {c.PageSizeSeg, AppResources::cmd_FillHeight()},
    };
    for (const auto& k : cases) {
        const QString name = k.button->objectName();
        // Hidden since the start: nothing decoded for the screen yet, but
        // the button already tells which picture it carries and is sized
        // as a picture button.
        ASSERT_TRUE(k.button->isHidden()) << qPrintable(name);
        EXPECT_TRUE(k.button->icon().isNull()) << qPrintable(name);
        EXPECT_EQ(k.button->toolButtonStyle(), Qt::ToolButtonIconOnly) << qPrintable(name);
        EXPECT_EQ(k.button->picture().cacheKey(), k.picture.cacheKey()) << qPrintable(name);
        k.button->show();
        EXPECT_FALSE(k.button->icon().isNull()) << qPrintable(name);
        EXPECT_EQ(k.button->picture().cacheKey(), k.picture.cacheKey()) << qPrintable(name);
        // A picture set later replaces the one read on showing.
        k.button->setPicture(AppResources::cmd_FillWidth());
        EXPECT_EQ(k.button->picture().cacheKey(), AppResources::cmd_FillWidth().cacheKey()) << qPrintable(name);
    }
}

TEST_F(MainWindowForm, TimersRunFromTheStart)
{
    const struct {
        QTimer* timer;
        int period;
    } cases[] = {{w->Timer1(), 5000}, {w->Timer2(), 500}};
    for (const auto& c : cases) {
        EXPECT_TRUE(c.timer->isActive());
        EXPECT_FALSE(c.timer->isSingleShot());
        EXPECT_EQ(c.timer->interval(), c.period);
    }
    EXPECT_EQ(w->findChild<QTimer*>(QStringLiteral("Timer1")), w->Timer1());
    EXPECT_EQ(w->findChild<QTimer*>(QStringLiteral("Timer2")), w->Timer2());
}

TEST_F(MainWindowForm, ResizingKeepsTheLeftHalfWideAndGrowsTheRight)
{
    const int bar = w->height() - w->content()->height();
    w->resize(1400, 900 + bar);
    QApplication::processEvents();
    ASSERT_EQ(w->content()->size(), QSize(1400, 900));
    const struct {
        QWidget* control;
        QRect rect;
    } cases[] = {
        {w->TB(), {9, 3, 380, 890}},                // left half: taller only
        {w->FileLB(), {11, 59, 369, 805}},
        {w->dataTab(0).controls().SearchTF, {124, 865, 261, 22}},      // locked to the bottom
        {w->StatusST(), {14, 416, 365, 20}},        // locked left, right and bottom
        {w->PDFTb(), {393, 3, 1006, 895}},          // right half: both ways
        {w->dataTab(0).controls().PDFView, {393, 61, 1000, 830}},
        {w->dataTab(0).controls().PrevPageBV, {395, 35, 40, 22}},      // the tool row stays
        {w->dataTab(0).controls().FindTF, {868, 35, 120, 22}},
        {w->Canvas1(), {1247, 34, 145, 40}},        // keeps its distance from the right
        {w->VersionST(), {1162, 36, 80, 20}},
        {w->Label3(), {410, 58, 970, 440}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowRect(w, c.control), c.rect) << qPrintable(c.control->objectName());
}

TEST_F(MainWindowForm, CannotBeMadeSmallerThanItsForm)
{
    const int bar = w->height() - w->content()->height();
    w->resize(600, 300);
    QApplication::processEvents();
    EXPECT_EQ(w->content()->size(), QSize(1000, 500));
    EXPECT_EQ(w->height(), 500 + bar);
}

TEST_F(MainWindowForm, PanelsFollowEachOther)
{
    // Two extra pages on both panels, as data tabs would add them.
    for (int i = 1; i <= 2; ++i) {
        w->TB()->appendPage();
        w->PDFTb()->appendTab(QString::number(i));
    }
    w->PDFTb()->setValue(2);
    EXPECT_EQ(w->TB()->value(), 2);
    EXPECT_EQ(w->pCurrentIDIndex, 2);
    w->TB()->setValue(0);  // as the application's Open command does
    EXPECT_EQ(w->PDFTb()->value(), 0);
    EXPECT_EQ(w->pCurrentIDIndex, 0);
    EXPECT_FALSE(w->pTabProtect);
    // The user clicks a tab.
    w->PDFTb()->tabBar()->setCurrentIndex(1);
    EXPECT_EQ(w->TB()->value(), 1);
    EXPECT_EQ(w->pCurrentIDIndex, 1);
}

// The bold notices (the credits, the wait notice) are drawn in the font the
// program carries, which holds every character of them: no desktop font,
// Japanese or other, is needed to show them whole.
TEST_F(MainWindowForm, TheNoticeFontHoldsEveryCharacterOfTheNotices)
{
    for (const QLabel* notice : std::initializer_list<const QLabel*>{w->Label3(), w->dataTab(0).controls().WaitST}) {
        SCOPED_TRACE(notice->objectName().toStdString());
        EXPECT_EQ(QFontInfo(notice->font()).family(), QStringLiteral("Parvelonde Notices"));
        EXPECT_TRUE(QFontInfo(notice->font()).bold());
        const QRawFont font = QRawFont::fromFont(notice->font());
        ASSERT_TRUE(font.isValid());
        const QString text = notice->text();
        ASSERT_TRUE(text.contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{9fff}]"))));
        for (const QChar c : text) {
            if (c == u'\n')
                continue;
            EXPECT_TRUE(font.supportsCharacter(c)) << "U+" << QString::number(c.unicode(), 16).toStdString();
        }
    }
}

// The coloured lines draw their text in their own colours, the rest of the
// window's text staying the desktop's: a grab of each holds its colour, drawn
// whole in the middle of a stroke.
TEST_F(MainWindowForm, TheColouredLinesAreDrawnInTheirColours)
{
    w->StatusST()->setText(QStringLiteral("Status"));
    QLabel* wait = w->dataTab(0).controls().WaitST;
    wait->show();
    const struct {
        QLabel* line;
        QRgb colour;
    } lines[] = {{w->Label3(), 0x800080}, {w->VersionST(), 0x073F80}, {w->StatusST(), 0xFF0000}, {wait, 0xFF0000}};
    for (const auto& [line, colour] : lines) {
        SCOPED_TRACE(line->objectName().toStdString());
        const QImage drawn = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
        bool found = false;
        for (int y = 0; y < drawn.height() && !found; ++y) {
            for (int x = 0; x < drawn.width() && !found; ++x)
                found = (drawn.pixel(x, y) & 0xFFFFFF) == colour;
        }
        EXPECT_TRUE(found);
    }
    EXPECT_NE(w->dataTab(0).controls().Label1->palette().color(QPalette::WindowText), QColor(0xFF0000));
}
