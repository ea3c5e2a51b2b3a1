/*
 * Sends Qt events and direct calls to the capture window and checks what it ends with: picture,
 * selection points, geometry, strip controls and the flag on App. The reduction tests call a
 * static function and need no program; the others share a fixture that starts one and puts a 400
 * by 300 picture into the window. Each pixel encodes its source position, so a crop can be checked
 * by colour. The usual path is a drag on CV, which sets pStart and pEnd, then OK, which crops Pict
 * and resizes the window. Activation tests must run events, because focus changes arrive later.
 */
#include "canvas/ScreenShotWindow.h"

#include "app/App.h"
#include "shell/MenuRouter.h"
#include "mainwindow/MainWindow.h"
#include "platform/core/Errors.h"
#include "OpenedProgram.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

// A picture whose every pixel tells where it came from: red = x, green = y.
QImage coordinatePicture(int width, int height)
{
    // Coordinates wrap at 256, so x = 300 gives red 44, the same as x = 44. The pixels are opaque,
    // so the premultiplied format stores their colours unchanged.
    QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    return picture;
}

void sendMouse(QWidget* target, QEvent::Type type, QPoint at)
{
    // Qt reports the buttons held after the event, so a release carries none while a press or move
    // carries the left one.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    // sendEvent delivers at once, so the window's points can be checked as soon as the call
    // returns. The event stays owned by this stack frame.
    QApplication::sendEvent(target, &event);
}

void drag(ScreenShotWindow* window, QPoint from, QPoint to)
{
    sendMouse(window->CV, QEvent::MouseButtonPress, from);
    // Equal points make a plain click without a move, so the window must set pEnd from the press
    // or the release alone.
    if (from != to)
        sendMouse(window->CV, QEvent::MouseMove, to);
    sendMouse(window->CV, QEvent::MouseButtonRelease, to);
}

// A started program with one main window, and a fresh capture window holding
// a coordinate picture.
class ScreenShotWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = ScreenShotWindow::instance();
        window->Pict = coordinatePicture(400, 300);
        // The strip is 27 high, so the content starts at 400 by 327, the size expected later when
        // a selection changes nothing.
        window->setContentSize(400, 300 + ScreenShotWindow::StripHeight);
    }

    // Declared before the window pointer, so the program is running when SetUp asks for the
    // window. The QPointer turns null when the window is deleted, which the closing tests rely on.
    OpenedProgram program;
    QPointer<ScreenShotWindow> window;
};

} // namespace

TEST(ScreenShotWindowReduce, HalvesEachSideTruncatingOddSizes)
{
    // Integer halving drops the remainder: 1001 by 601 becomes 500 by 300, and a side of 3 becomes
    // 1.
    const struct {
        QSize source;
        QSize reduced;
    } cases[] = {
        {{1001, 601}, {500, 300}}, {{1400, 1946}, {700, 973}}, {{2, 3}, {1, 1}}, {{3, 5}, {1, 2}},
    };
    for (const auto& c : cases) {
        QImage source(c.source, QImage::Format_ARGB32_Premultiplied);
        source.fill(Qt::white);
        const QImage reduced = ScreenShotWindow::ReducePictSIze(source);
        EXPECT_EQ(QSize(reduced.width(), reduced.height()), c.reduced) << c.source.width() << "x" << c.source.height();
        EXPECT_EQ(source.size(), c.source) << "the source is left as it was";
    }
}

TEST(ScreenShotWindowReduce, KeepsTheWholeSourceScaledDown)
{
    // Left half red, right half blue, a green bottom row band.
    QImage source(1001, 601, QImage::Format_ARGB32_Premultiplied);
    source.fill(Qt::red);
    {
        QPainter painter(&source);
        painter.fillRect(QRect(501, 0, 500, 601), Qt::blue);
        painter.fillRect(QRect(0, 561, 1001, 40), Qt::green);
    }
    // A crop would fail here: source pixel (490, 10) is still red and row 295 is not green. Only
    // scaling brings blue from about x = 981 and green from about y = 591.
    const QImage reduced = ScreenShotWindow::ReducePictSIze(source);
    EXPECT_EQ(reduced.pixelColor(10, 10), QColor(Qt::red));
    EXPECT_EQ(reduced.pixelColor(490, 10), QColor(Qt::blue));
    EXPECT_EQ(reduced.pixelColor(250, 295), QColor(Qt::green));
}

TEST(ScreenShotWindowReduce, NoPictureIsANilObjectError)
{
    EXPECT_THROW(ScreenShotWindow::ReducePictSIze(QImage()), NilObjectError);
}

TEST_F(ScreenShotWindowTest, OpensInTheSelectingStateAtItsFormSize)
{
    // SetUp has already changed this window's picture and size, so it is closed and deleted, and
    // instance() then has to make a fresh one with its default state.
    OpenedProgram::deleteClosedWindows();
    window->close();
    OpenedProgram::deleteClosedWindows();
    ASSERT_TRUE(window.isNull()) << "a closed window is gone";
    window = ScreenShotWindow::instance();
    EXPECT_EQ(window, ScreenShotWindow::instance());
    EXPECT_EQ(window->contentSize(), QSize(700, 1000));
    // The canvas takes 973 of the 1000 rows, leaving the 27 of the strip, where the label and the
    // button sit.
    EXPECT_EQ(window->CV->geometry(), QRect(0, 0, 700, 973));
    EXPECT_EQ(window->ST->geometry(), QRect(20, 974, 583, 20));
    EXPECT_EQ(window->BT->geometry(), QRect(615, 977, 80, 20));
    EXPECT_FALSE(window->ST->isHidden());
    EXPECT_FALSE(window->BT->isHidden());
    EXPECT_EQ(window->BT->text(), QStringLiteral("OK"));
    EXPECT_EQ(window->windowTitle(),
              QStringLiteral("Please select a part of the picture which you need and push the OK button."));
    EXPECT_TRUE(window->Pict.isNull());
    EXPECT_EQ(window->pStart, QPoint(0, 0));
    EXPECT_EQ(window->pEnd, QPoint(0, 0));
}

TEST_F(ScreenShotWindowTest, OkCropsToTheDraggedRectangleWhicheverWayItWent)
{
    // The origin is the smaller value on each axis and the size is the absolute difference, so the
    // far edge is excluded. Dragging from (390, 5) to (200, 290) gives origin (200, 5) and size
    // 190 by 285.
    const struct {
        QPoint from, to;
        QPoint origin;
        QSize size;
    } cases[] = {
        {{300, 200}, {100, 50}, {100, 50}, {200, 150}},
        {{10, 20}, {60, 80}, {10, 20}, {50, 60}},
        {{390, 5}, {200, 290}, {200, 5}, {190, 285}},
    };
    for (const auto& c : cases) {
        // A successful crop replaces Pict and hides both controls, so each case has to put them
        // back first.
        window->Pict = coordinatePicture(400, 300);
        window->ST->show();
        window->BT->show();
        drag(window, c.from, c.to);
        EXPECT_EQ(window->pStart, c.from);
        EXPECT_EQ(window->pEnd, c.to);
        window->BT->click();

        ASSERT_EQ(window->Pict.size(), c.size);
        // Two opposite corners pin down the offset. In the third case the last pixel comes from
        // (389, 289), which wraps to red 133 and green 33.
        for (QPoint p : {QPoint(0, 0), QPoint(c.size.width() - 1, c.size.height() - 1)}) {
            const QPoint from = c.origin + p;
            EXPECT_EQ(window->Pict.pixel(p), qRgb(from.x() % 256, from.y() % 256, 128));
        }
        // The height added after a crop is 20, not the strip's 27: a crop 150 high gives content
        // 170 high.
        EXPECT_EQ(window->contentSize(), QSize(c.size.width(), c.size.height() + 20));
        EXPECT_EQ(window->pStart, QPoint(0, 0));
        EXPECT_EQ(window->pEnd, QPoint(0, 0));
        EXPECT_TRUE(window->ST->isHidden());
        EXPECT_TRUE(window->BT->isHidden());
        // The whole crop stays in view once the strip's controls are gone.
        EXPECT_GE(window->CV->height(), c.size.height());
    }
}

TEST_F(ScreenShotWindowTest, AnEmptyOrFlatSelectionChangesNothing)
{
    // A zero in either dimension counts as empty: (10, 10) to (50, 10) is 40 wide but 0 high. The
    // cases need no reset between them, because picture, size and button must all survive.
    const struct {
        QPoint from, to;
    } cases[] = {{{40, 40}, {40, 40}}, {{10, 10}, {50, 10}}, {{10, 10}, {10, 90}}};
    for (const auto& c : cases) {
        drag(window, c.from, c.to);
        EXPECT_EQ(window->pStart, c.from);
        EXPECT_EQ(window->pEnd, c.to) << "a click sets both points to where it was";
        window->BT->click();
        EXPECT_EQ(window->Pict.size(), QSize(400, 300));
        EXPECT_EQ(window->contentSize(), QSize(400, 327));
        EXPECT_FALSE(window->BT->isHidden());
    }
}

TEST_F(ScreenShotWindowTest, SelectionOutsideThePictureIsLeftTransparent)
{
    window->Pict = coordinatePicture(100, 100);
    // The selection runs from -10 to 20, so the result is 30 by 30 with its origin at (-10, -10).
    // Result pixel (5, 5) is source (-5, -5) and has no colour, (10, 10) is source (0, 0), and
    // (29, 29) is source (19, 19).
    drag(window, QPoint(-10, -10), QPoint(20, 20));
    window->mReformPIct();
    ASSERT_EQ(window->Pict.size(), QSize(30, 30));
    EXPECT_EQ(qAlpha(window->Pict.pixel(5, 5)), 0);
    EXPECT_EQ(window->Pict.pixel(10, 10), qRgb(0, 0, 128));
    EXPECT_EQ(window->Pict.pixel(29, 29), qRgb(19, 19, 128));
}

TEST_F(ScreenShotWindowTest, ReturnPressesOkWhileTheButtonIsShown)
{
    drag(window, QPoint(300, 200), QPoint(100, 50));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    // The key goes to the window itself and not to the button, so the crop shows that the window
    // passes Return on. Keyboard focus plays no part.
    QApplication::sendEvent(window, &press);
    EXPECT_EQ(window->Pict.size(), QSize(200, 150));
}

TEST_F(ScreenShotWindowTest, TheCropMovesBesideTheCurrentMainWindow)
{
    MainWindow* main = App::instance()->currentMainWindow();
    ASSERT_NE(main, nullptr);
    main->setGeometry(120, 90, 1100, 600);
    // Starting from another place makes sure the final position comes from the crop: the main
    // window's left edge 120 plus its width 1100 gives x = 1220, at the same top of 90.
    window->move(5, 5);
    drag(window, QPoint(300, 200), QPoint(100, 50));
    window->BT->click();
    EXPECT_EQ(window->geometry().topLeft(), QPoint(120 + 1100, 90));
    EXPECT_EQ(window->contentSize(), QSize(200, 170));
}

TEST_F(ScreenShotWindowTest, WithoutACurrentMainWindowTheCropKeepsItsPlace)
{
    // With -1 no main window counts as current, so there is nothing to place the crop beside.
    App::instance()->pCurrentMainWindowID = -1;
    window->move(40, 60);
    // Read back after the move, so the comparison holds even if the window system adjusted the
    // requested position.
    const QPoint before = window->geometry().topLeft();
    drag(window, QPoint(10, 10), QPoint(110, 60));
    window->BT->click();
    EXPECT_EQ(window->Pict.size(), QSize(100, 50));
    EXPECT_EQ(window->geometry().topLeft(), before);
}

TEST_F(ScreenShotWindowTest, PaintsThePictureAndTheDraggedOutline)
{
    // Both directions describe the same rectangle, from (50, 40) to (150, 120), so one set of
    // probes at the middle of each edge serves both. The picture's blue is 128 throughout, so 255
    // can only come from the outline.
    const struct {
        QPoint from, to;
    } drags[] = {{{50, 40}, {150, 120}}, {{150, 120}, {50, 40}}};
    for (const auto& d : drags) {
        drag(window, d.from, d.to);
        const QImage shown = window->CV->grab().toImage();
        EXPECT_EQ(shown.pixelColor(50, 80), QColor(0, 0, 255)) << "left edge";
        EXPECT_EQ(shown.pixelColor(100, 40), QColor(0, 0, 255)) << "top edge";
        EXPECT_EQ(shown.pixelColor(150, 80), QColor(0, 0, 255)) << "right edge";
        EXPECT_EQ(shown.pixelColor(100, 120), QColor(0, 0, 255)) << "bottom edge";
        EXPECT_EQ(shown.pixel(100, 80), qRgb(100, 80, 128)) << "the picture inside";
        EXPECT_EQ(shown.pixel(250, 200), qRgb(250, 200, 128)) << "the picture outside";
    }
}

TEST_F(ScreenShotWindowTest, ShowsACaptureOfAViewAtItsSizeWithOrWithoutDoubleSize)
{
    QWidget view;
    view.resize(300, 200);
    view.setAutoFillBackground(true);
    QPalette palette = view.palette();
    palette.setColor(QPalette::Window, QColor(10, 200, 30));
    view.setPalette(palette);

    // Both settings must end in the same 300 by 200 picture, and the content height is 200 plus
    // the strip's 27. The second round also shows that a new capture replaces the previous one.
    for (bool doubleSize : {false, true}) {
        window->mShowCaptureOf(&view, doubleSize);
        EXPECT_EQ(window->Pict.size(), QSize(300, 200)) << doubleSize;
        EXPECT_EQ(window->Pict.pixelColor(150, 100), QColor(10, 200, 30)) << doubleSize;
        EXPECT_EQ(window->CV->size(), QSize(300, 200));
        EXPECT_EQ(window->contentSize(), QSize(300, 227));
        EXPECT_TRUE(window->isVisible());
    }
}

TEST_F(ScreenShotWindowTest, TheShownFlagFollowsActivationAndClosing)
{
    App* app = App::instance();
    MainWindow* main = app->currentMainWindow();
    ASSERT_NE(main, nullptr);

    window->activateWindow();
    // Activation is settled by the window system, so events must run before the flag can be read.
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return window->isActiveWindow(); }));
    EXPECT_TRUE(app->pScreenshotwindowShown);

    main->showAndActivate();
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return main->isActiveWindow(); }));
    EXPECT_FALSE(app->pScreenshotwindowShown) << "behind a main window the flag is off";

    window->activateWindow();
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return window->isActiveWindow(); }));
    EXPECT_TRUE(app->pScreenshotwindowShown);
    window->close();
    // The flag is checked without deleting the closed window first: closing alone must clear it.
    EXPECT_FALSE(app->pScreenshotwindowShown);
}

TEST_F(ScreenShotWindowTest, CloseMainWindowClosesTheCaptureWindowOnlyWhileItIsInFront)
{
    App* app = App::instance();
    app->mNewMainWindow();
    // Two main windows are needed: one is closed while the capture window is behind, and the other
    // must survive the closing of the capture window.
    ASSERT_EQ(app->pMainWindowArray.size(), 2);

    MainWindow* main = app->currentMainWindow();
    main->showAndActivate();
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return main->isActiveWindow(); }));
    EXPECT_TRUE(MenuRouter::choose(main, QStringLiteral("FileClose")));
    // Closed windows are deleted later, so this step is needed before the pointers and the window
    // list can be trusted.
    OpenedProgram::deleteClosedWindows();
    EXPECT_EQ(app->pMainWindowArray.size(), 1) << "behind a main window, the main window closes";
    ASSERT_FALSE(window.isNull());

    window->activateWindow();
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return window->isActiveWindow(); }));
    EXPECT_TRUE(MenuRouter::choose(window, QStringLiteral("FileClose")));
    OpenedProgram::deleteClosedWindows();
    EXPECT_TRUE(window.isNull()) << "in front, the capture window closes";
    EXPECT_EQ(app->pMainWindowArray.size(), 1);
    EXPECT_FALSE(app->pScreenshotwindowShown);

    // Fetched again, because the window that the old pointer named has been closed and deleted.
    main = app->currentMainWindow();
    ASSERT_NE(main, nullptr);
    main->showAndActivate();
    ASSERT_TRUE(OpenedProgram::waitUntil([&] { return main->isActiveWindow(); }));
    EXPECT_TRUE(MenuRouter::choose(main, QStringLiteral("FileClose")));
    EXPECT_TRUE(app->pMainWindowArray.isEmpty()) << "afterwards main windows close again";
}
