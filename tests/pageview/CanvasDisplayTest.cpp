// The page canvas's display: the fit and fixed scales, painting, panning with
// the mouse, scrolling a screen at a time, and page stepping.
#include "CanvasFixtures.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/core/ScriptedDialogs.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Neither colour carries an alpha byte, because pixels are masked to their low 24 bits before they
// are compared; with 0xFF in the top byte no comparison would match.
const QRgb fill = 0x2708A6;
const QRgb emptyText = 0xFFFE0A;

QImage solid(int width, int height, QRgb colour = 0xFF0000)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// A shown canvas of the given size holding `picture`.
struct ShownCanvas {
    // The canvas is shown before it gets a picture, since a hidden one paints nothing. A null
    // picture never reaches SetPicture, so the default argument gives a canvas in its untouched,
    // empty state.
    NewSmartCanvas canvas;
    ShownCanvas(int width, int height, const QImage& picture = {})
    {
        canvas.resize(width, height);
        canvas.show();
        if (!picture.isNull())
            canvas.SetPicture(picture);
    }
    // Grabbing runs the paint code at once, so tests also call this just to bring a fit scale up
    // to date. Coordinates in the result equal widget coordinates only at a device pixel ratio of
    // 1.
    QImage paint() { return canvas.grab().toImage().convertToFormat(QImage::Format_RGB32); }
    QRgb at(const QImage& painted, int x, int y) { return painted.pixel(x, y) & 0xFFFFFF; }
};

// The event is delivered before this returns, so state can be checked straight afterwards.
// `buttons` is what is still held after the event, hence NoButton for a release.
void mouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The whole distance is covered by a single move, so the canvas sees one jump from `from` to `to`.
void drag(QWidget& widget, QPoint from, QPoint to)
{
    mouse(widget, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, to, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, to, Qt::NoButton);
}

} // namespace

TEST(CanvasScale, FitsHeightOrWidthOrKeepsAFixedScale)
{
    const struct {
        int mode;
        double ratio;
        QSize picture;
        // Entries 0 and 2 cut the width, entries 1 and 3 the height: {0, 20, 0, 30} leaves 200 -
        // 50 = 150 rows, and {10, 0, 15, 0} leaves 100 - 25 = 75 columns.
        std::array<int, 4> trim;
        double expected;
    } cases[] = {
        {0, 1.0, {100, 200}, {0, 0, 0, 0}, 400.0 / 200},    // fit height
        {1, 1.0, {100, 200}, {0, 0, 0, 0}, 300.0 / 100},    // fit width
        {0, 1.0, {100, 200}, {0, 20, 0, 30}, 400.0 / 150},  // fits the trimmed height
        {1, 1.0, {100, 200}, {10, 0, 15, 0}, 300.0 / 75},   // fits the trimmed width
        {2, 1.5, {100, 200}, {0, 0, 0, 0}, 1.5},            // fixed scale
        {7, 0.25, {100, 200}, {0, 0, 0, 0}, 0.25},
    };
    for (const auto& c : cases) {
        // A new canvas for each case keeps the trim and scale of one case out of the next.
        ShownCanvas shown(300, 400, solid(c.picture.width(), c.picture.height()));
        shown.canvas.SetTrimSize(c.trim[0], c.trim[1], c.trim[2], c.trim[3]);
        shown.canvas.SetDisplayMode(c.mode, c.ratio);
        // A fit scale is worked out while painting, so reading SC_Ratio without this would give
        // the scale from before the mode change.
        shown.paint();
        EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), c.expected) << "mode " << c.mode;
    }
}

TEST(CanvasScale, SetDisplayModeTakesTheRatioOnlyAboveModeOne)
{
    ShownCanvas shown(300, 400, solid(100, 200));
    // A fixed scale is in force as soon as it is set, so the return value is already the new one.
    EXPECT_DOUBLE_EQ(shown.canvas.SetDisplayMode(2, 1.5), 1.5);
    shown.paint();
    EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), 1.5);

    // Fit modes ignore the ratio and answer the scale in force until the next paint.
    EXPECT_DOUBLE_EQ(shown.canvas.SetDisplayMode(0, 3.0), 1.5);
    shown.paint();
    // Fit height gives 400 / 200 = 2; the 3.0 passed along with mode 0 has left no trace.
    EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), 2.0);

    // A mode below 0 is a fixed scale that keeps the last scale.
    EXPECT_DOUBLE_EQ(shown.canvas.SetDisplayMode(-1, 9.0), 2.0);
    shown.paint();
    EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), 2.0);
}

TEST(CanvasScale, APictureTrimmedToNothingLeavesTheScaleAlone)
{
    ShownCanvas shown(300, 400, solid(100, 200));
    shown.canvas.SetDisplayMode(2, 1.25);
    shown.paint();
    // 60 + 40 uses up all 100 columns, so fitting the width would mean dividing 300 by 0. The
    // scale must stay at the earlier 1.25 instead.
    shown.canvas.SetTrimSize(60, 0, 40, 0);   // accepted: exactly the width
    EXPECT_EQ(shown.canvas.TrimSize(), (std::array<int, 4> {60, 0, 40, 0}));
    shown.canvas.SetDisplayMode(1, 1.0);
    const QImage painted = shown.paint();
    EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), 1.25);
    // With no columns left to draw, even a point near the top left, where the picture would
    // otherwise stand, shows the fill.
    EXPECT_EQ(shown.at(painted, 10, 10), fill);
}

TEST(CanvasPaint, AnEmptyCanvasShowsTheFillColourAndItsText)
{
    ShownCanvas shown(300, 200);
    const QImage painted = shown.paint();
    EXPECT_EQ(shown.at(painted, 0, 0), fill);
    EXPECT_EQ(shown.at(painted, 299, 199), fill);
    EXPECT_EQ(shown.at(painted, 150, 100), fill);
    // One pixel of the exact text colour is enough, as glyph edges may be blended with the fill.
    // The search covers only the top 30 rows, from x = 20 on.
    bool textSeen = false;
    for (int y = 0; y < 30 && !textSeen; ++y)
        for (int x = 20; x < 300 && !textSeen; ++x)
            textSeen = shown.at(painted, x, y) == emptyText;
    EXPECT_TRUE(textSeen);
    // The text must keep out of the left 20 columns over the full height. ASSERT stops at the
    // first stray pixel instead of reporting up to 4000 of them.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_NE(shown.at(painted, x, y), emptyText) << x << "," << y;
}

TEST(CanvasPaint, AHiddenCanvasPaintsNothing)
{
    // ShownCanvas can't be used here because it calls show(). The picture is set so that any
    // painting would have something to draw.
    NewSmartCanvas canvas;
    canvas.resize(100, 100);
    canvas.SetPicture(solid(50, 50));
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(Qt::white);
    // render() runs the paint code even for a hidden widget, so white pixels that survive show
    // that the canvas itself declined to draw.
    canvas.render(&target, QPoint(), QRegion(), QWidget::DrawChildren);   // no window background
    EXPECT_EQ(target.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(target.pixel(95, 95) & 0xFFFFFF, 0xFFFFFFu);
}

TEST(CanvasPaint, APictureStandsAtTheTopLeftWithTheFillBeside)
{
    // Fit height: a 100 x 200 picture in a 400 x 400 canvas is drawn 200 wide.
    QImage picture = solid(100, 200, 0xFF0000);
    for (int y = 100; y < 200; ++y)
        for (int x = 0; x < 100; ++x)
            picture.setPixel(x, y, 0x00FF00);   // lower half green
    // No mode is set, so this also relies on fit height being the default: the scale is 400 / 200
    // = 2, and the red and green halves meet at y = 200.
    ShownCanvas shown(400, 400, picture);
    const QImage painted = shown.paint();
    EXPECT_EQ(shown.at(painted, 100, 100), 0xFF0000u);
    EXPECT_EQ(shown.at(painted, 100, 300), 0x00FF00u);
    EXPECT_EQ(shown.at(painted, 300, 200), fill);

    // Scrolled down by 100 picture pixels, the green half reaches the top.
    shown.canvas.SetDisplayMode(2, 1.0);
    shown.canvas.Scroll_VerticalByUnit(1, 100);
    EXPECT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(0, 0));   // 200 high fits 400: no scroll
    // Shrinking the canvas to 150 rows makes the 200-row picture too tall, so the same request now
    // has somewhere to go.
    shown.canvas.resize(400, 150);
    shown.canvas.Scroll_VerticalByUnit(1, 100);
    EXPECT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(0, 50));   // stops at 200 - 150
    const QImage scrolled = shown.paint();
    // With 50 rows scrolled off, canvas row 10 shows picture row 60, which is red, and row 60
    // shows row 110, which is green.
    EXPECT_EQ(shown.at(scrolled, 50, 10), 0xFF0000u);
    EXPECT_EQ(shown.at(scrolled, 50, 60), 0x00FF00u);
}

TEST(CanvasPaint, ThePictureOverlayIsPlacedInCanvasPixels)
{
    ShownCanvas shown(300, 300, solid(300, 300, 0xFF0000));
    shown.canvas.AddImage_Pict = solid(40, 20, 0x0000FF);
    // The values are x, y and width; the height follows from the overlay's own shape, 80 * 20 / 40
    // = 40. It covers x 100 to 179 and y 50 to 89, untouched by the 0.5 scale.
    shown.canvas.AddImage_PosSize = {100, 50, 80};   // drawn 80 x 40
    shown.canvas.SetDisplayMode(2, 0.5);
    const QImage painted = shown.paint();
    EXPECT_EQ(shown.at(painted, 101, 51), 0x0000FFu);
    // The scaled picture ends at 150, so this point also shows that the overlay is drawn past the
    // picture's edge.
    EXPECT_EQ(shown.at(painted, 178, 88), 0x0000FFu);
    EXPECT_EQ(shown.at(painted, 140, 95), 0xFF0000u);
    EXPECT_EQ(shown.at(painted, 95, 60), 0xFF0000u);
    EXPECT_EQ(shown.at(painted, 185, 60), fill);

    // An overlay picture of no size is skipped rather than divided by.
    shown.canvas.AddImage_Pict = QImage(0, 0, QImage::Format_RGB32);
    EXPECT_EQ(shown.at(shown.paint(), 101, 51), 0xFF0000u);
}

TEST(CanvasPan, DragsMoveThePictureWithinItsEdges)
{
    // A 1000 x 2000 picture at scale 1 in a 400 x 300 canvas: the far stops
    // are 600 across and 1700 down.
    const struct {
        QPoint start;
        QPoint from;
        QPoint to;
        QPoint expected;
    } cases[] = {
        {{0, 0}, {200, 200}, {150, 180}, {50, 20}},           // one picture pixel per mouse pixel
        {{0, 0}, {390, 290}, {0, 0}, {390, 290}},
        {{0, 0}, {100, 100}, {300, 250}, {0, 0}},             // stops at the top-left
        {{500, 1600}, {390, 290}, {0, 0}, {600, 1700}},       // stops at the far edges
        {{500, 1600}, {10, 10}, {60, 110}, {450, 1500}},
    };
    for (const auto& c : cases) {
        ShownCanvas shown(400, 300, solid(1000, 2000));
        shown.canvas.SetDisplayMode(2, 1.0);
        // From scroll position 0, dragging to the negated point scrolls by exactly `start`. The
        // end point lies outside the widget, which is fine because the events are sent to it
        // directly.
        drag(shown.canvas, QPoint(0, 0), -c.start);   // reach the starting position
        // The expected value depends on the starting position, so the test stops if that was not
        // reached.
        ASSERT_EQ(shown.canvas.SC_ScrollPosition(), c.start);
        // The scroll changes by from - to, then is held within the stops: 500 + 390 = 890 becomes
        // 600, and 1600 + 290 = 1890 becomes 1700.
        drag(shown.canvas, c.from, c.to);
        EXPECT_EQ(shown.canvas.SC_ScrollPosition(), c.expected) << c.from.x() << "->" << c.to.x();
        // The drag start ends up at the last mouse point, not at the point of the press.
        EXPECT_EQ(shown.canvas.DragStart(), c.to);
    }
}

TEST(CanvasPan, APictureThatFitsDoesNotMoveOnThatAxis)
{
    // Fit height: 100 x 200 in 400 x 400 is 200 wide, narrower than the canvas,
    // and exactly as tall.
    ShownCanvas shown(400, 400, solid(100, 200));
    // Painting first puts the fit scale of 2 in force, so the drag is judged against the 200 x 400
    // drawn size.
    shown.paint();
    drag(shown.canvas, QPoint(300, 300), QPoint(10, 10));
    EXPECT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(0, 0));

    // Without a picture a drag changes nothing, not even the drag start.
    ShownCanvas empty(400, 400);
    // A press is recorded even without a picture; only the drag after it is ignored.
    empty.canvas.Event_MouseDown(5, 5);
    empty.canvas.Event_MouseDrag(50, 50);
    EXPECT_EQ(empty.canvas.DragStart(), QPoint(5, 5));
    EXPECT_EQ(empty.canvas.SC_ScrollPosition(), QPoint(0, 0));
}

TEST(CanvasScroll, AScreenAtATimeWithAnOverlapOfTenPixels)
{
    // 4000 pixels high at scale 0.5 in a 600-pixel canvas: steps of 1190, the
    // bottom stop at 4000 - 600 / 0.5 = 2800.
    ShownCanvas shown(300, 600, solid(100, 4000));
    shown.canvas.SetDisplayMode(2, 0.5);
    // A step is 600 / 0.5 - 10 = 1190 picture pixels. The third would reach 3570 and is held at
    // 2800, where a fourth changes nothing.
    for (int expected : {1190, 2380, 2800, 2800}) {
        shown.canvas.Scroll_Vertical(1);
        EXPECT_EQ(shown.canvas.SC_ScrollPosition().y(), expected);
    }
    // Going up starts from the bottom stop, not from a multiple of the step: 2800 - 1190 = 1610,
    // then 420, then 0 in place of -770.
    for (int expected : {1610, 420, 0, 0}) {
        shown.canvas.Scroll_Vertical(0);
        EXPECT_EQ(shown.canvas.SC_ScrollPosition().y(), expected);
    }
    shown.canvas.Scroll_Vertical(1);
    shown.canvas.Scroll_Vertical(2);   // no such direction
    EXPECT_EQ(shown.canvas.SC_ScrollPosition().y(), 1190);
}

TEST(CanvasScroll, NothingScrollsThatIsNotTallerThanTheCanvas)
{
    const struct {
        int pictureHeight;
        double ratio;
    } cases[] = {
        {1200, 0.5},   // exactly the canvas height
        {1000, 0.5},
        {0, 1.0},      // no picture at all
    };
    for (const auto& c : cases) {
        // Height 0 passes a null image, so SetPicture is never called and both scroll calls meet a
        // canvas without a picture.
        ShownCanvas shown(300, 600, c.pictureHeight ? solid(100, c.pictureHeight) : QImage());
        shown.canvas.SetDisplayMode(2, c.ratio);
        shown.canvas.Scroll_Vertical(1);
        shown.canvas.Scroll_VerticalByUnit(1, 50);
        EXPECT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(0, 0)) << c.pictureHeight;
    }
}

TEST(CanvasPicture, ANewPictureStartsAtTheTopAndDropsTheTextOverlays)
{
    ShownCanvas shown(100, 100, solid(500, 500));
    shown.canvas.SetDisplayMode(2, 1.0);
    drag(shown.canvas, QPoint(90, 90), QPoint(10, 10));
    // Without a scroll position other than 0, the later check for a return to the top would prove
    // nothing.
    ASSERT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(80, 80));
    shown.canvas.SetTrimSize(1, 2, 3, 4);
    shown.canvas.Image_change_bcs(1, 2, 3, 4, 5, 6, 7);
    shown.canvas.AddString_Strings = {QStringLiteral("a\t1\t1")};
    shown.canvas.AddStringBox_Strings = {QStringLiteral("b\t1\t1")};
    shown.canvas.AddImage_Pict = solid(5, 5);

    shown.canvas.SetPicture(solid(400, 400));
    EXPECT_EQ(shown.canvas.SC_ScrollPosition(), QPoint(0, 0));
    EXPECT_TRUE(shown.canvas.AddString_Strings.isEmpty());
    EXPECT_TRUE(shown.canvas.AddStringBox_Strings.isEmpty());
    // Trim, colour adjustment, overlay picture and scale outlast a change of picture; only the
    // scroll position and the two text lists are reset.
    EXPECT_EQ(shown.canvas.TrimSize(), (std::array<int, 4> {1, 2, 3, 4}));
    // Saturation is the seventh argument of Image_change_bcs.
    EXPECT_EQ(shown.canvas.Image_Saturation(), 7);
    EXPECT_FALSE(shown.canvas.AddImage_Pict.isNull());
    EXPECT_DOUBLE_EQ(shown.canvas.SC_Ratio(), 1.0);
}

// Page stepping is tried on a zip of three pictures, which needs no outside tool.
class SteppingCanvas : public NewSmartCanvas {
public:
    QList<int> pagesAsked;
    // PageManipulation loads pages through this virtual call, which lets the test see which page
    // it wants. The page is noted before the load, so a failed load would be listed too.
    bool GetPageFromFi(const QString& file, int page) override
    {
        pagesAsked.append(page);
        return NewSmartCanvas::GetPageFromFi(file, page);
    }
};

TEST(CanvasStepping, StepsStayWithinTheFile)
{
    QTemporaryDir folder;
    const QString zip = folder.filePath(QStringLiteral("pages.zip"));
    ASSERT_TRUE(CanvasFixtures::writeZip(zip, {{QStringLiteral("1.png"), CanvasFixtures::png(Qt::red)},
                                               {QStringLiteral("2.png"), CanvasFixtures::png(Qt::green)},
                                               {QStringLiteral("3.png"), CanvasFixtures::png(Qt::blue)}}));
    const struct {
        int from;
        int type;
        int expectedAsk;   // 0: no page source is called
    } cases[] = {
        {2, -2, 1}, {2, -1, 1}, {2, 1, 3}, {2, 2, 3},
        {1, -2, 0}, {1, -1, 0}, {1, 1, 2}, {1, 2, 3},
        {3, 1, 0},  {3, 2, 0},  {3, -1, 2}, {3, -2, 1},
    };
    for (const auto& c : cases) {
        SteppingCanvas canvas;
        ASSERT_TRUE(canvas.GetPageFromFi(zip, c.from));
        ASSERT_EQ(canvas.PageTotal(), 3);
        // Loading the starting page went through the override as well, so its entry must go before
        // the step is tried.
        canvas.pagesAsked.clear();
        canvas.PageManipulation(c.type);
        const QList<int> expected = c.expectedAsk ? QList<int> {c.expectedAsk} : QList<int> {};
        EXPECT_EQ(canvas.pagesAsked, expected) << "from " << c.from << " type " << c.type;
        EXPECT_EQ(canvas.PageNum(), c.expectedAsk ? c.expectedAsk : c.from);
    }
}

TEST(CanvasStepping, AnUnknownStepIsReportedAndChangesNothing)
{
    // This has to exist before the canvas is used, as it collects the messages that the test
    // compares.
    ScriptedDialogs dialogs;
    SteppingCanvas canvas;
    // No page is loaded here, yet each bad type is reported, so the type is checked even when
    // there is nothing to step through.
    for (int type : {0, 3, -3}) {
        canvas.PageManipulation(type);
    }
    EXPECT_EQ(dialogs.messages, QStringList(3, QStringLiteral("PageManipulation: Error; Type is not right.")));
    EXPECT_TRUE(canvas.pagesAsked.isEmpty());
}

TEST(CanvasStepping, BeforeAnyPageNoStepChangesAnything)
{
    ScriptedDialogs dialogs;
    SteppingCanvas canvas;
    for (int type : {-2, -1, 1, 2})
        canvas.PageManipulation(type);
    EXPECT_EQ(canvas.PageNum(), 0);
    EXPECT_EQ(canvas.PageTotal(), 0);
    EXPECT_TRUE(canvas.PictureFi().isEmpty());
    EXPECT_TRUE(canvas.SC_Pict().isNull());
    // A valid step with no file loaded is passed over silently, unlike an unknown type on the same
    // empty canvas.
    EXPECT_TRUE(dialogs.messages.isEmpty());
}
