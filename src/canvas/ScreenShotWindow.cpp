/*
 * Shows a captured picture on a canvas, follows a drag over it and crops the picture to the
 * dragged rectangle. The canvas is a plain widget: its mouse and paint events are handled in
 * eventFilter, which passes them to the CV_ methods. These share pStart, pEnd and Pict with
 * mReformPIct, which does the crop when the OK button is clicked. Two equal corners mean that
 * nothing is selected. A flag in AppContext follows whether this window is active.
 */
#include "canvas/ScreenShotWindow.h"

#include "shell/AppContext.h"
#include "shell/MainMenuBar.h"
#include "platform/core/Errors.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {

const QString instruction =
    QStringLiteral("Please select a part of the picture which you need and push the OK button.");

// The whole of `view` painted into a picture of its size times `scale`.
QImage renderWidget(QWidget* view, int scale)
{
    // A 300 x 200 view at scale 2 gives 600 x 400 pixels; the pixel ratio set next makes the
    // view's drawing fill all of them.
    QImage picture(view->size() * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    view->render(&picture);
    // Back to 1, so that later drawing and cropping count in the picture's own pixels.
    picture.setDevicePixelRatio(1);
    return picture;
}

} // namespace

SingleInstance<ScreenShotWindow> ScreenShotWindow::s_one;

ScreenShotWindow* ScreenShotWindow::instance()
{
    return s_one.get([] {
        auto* window = new ScreenShotWindow();
        window->show();
        return window;
    });
}

ScreenShotWindow::ScreenShotWindow()
{
    // The shared menu bar, so that Close Main Window reaches this window too.
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("ScreenShotWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(instruction);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);

    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("ScreenShotContent"));
    setCentralWidget(content);

    CV = new QWidget(content);
    CV->setObjectName(QStringLiteral("CV"));
    CV->setFocusPolicy(Qt::NoFocus);
    CV->installEventFilter(this);

    ST = new QLabel(instruction, content);
    ST->setObjectName(QStringLiteral("ST"));
    ST->setTextInteractionFlags(Qt::NoTextInteraction);

    BT = new QPushButton(QStringLiteral("OK"), content);
    BT->setObjectName(QStringLiteral("BT"));
    BT->setDefault(true);
    connect(BT, &QPushButton::clicked, this, [this] {
        AppContext::guarded([this] {
            BT_Action();
            return true;
        });
    });

    // Installed last: a resize of the content calls layoutControls, which needs the canvas, label
    // and button to exist.
    content->installEventFilter(this);
    setContentSize(700, 1000);
}

ScreenShotWindow::~ScreenShotWindow()
{
    // Covers a window that is destroyed without a close event.
    clearShownFlag();
}

QSize ScreenShotWindow::contentSize() const
{
    return centralWidget()->size();
}

void ScreenShotWindow::setContentSize(int width, int height)
{
    // The menu bar wraps on a narrow window, so its height depends on the width.
    int barHeight = menuBar()->heightForWidth(width);
    // A negative answer means that the bar's height does not depend on the width.
    if (barHeight < 0)
        barHeight = menuBar()->sizeHint().height();
    resize(width, height + barHeight);
    // A hidden window's layout may not have run yet. Sizing the central widget directly makes
    // contentSize right for the layout that follows.
    centralWidget()->resize(width, height);
    layoutControls();
}

// The canvas keeps its distance to every edge, the label to the left, right and
// bottom, the button to the right and bottom. Once the label and button are
// hidden the canvas takes the strip too, so the whole crop stays in view.
void ScreenShotWindow::layoutControls()
{
    const QSize size = contentSize();
    const int w = size.width();
    const int h = size.height();
    // isHidden, not isVisible: before the window is first shown its children are not visible, yet
    // the strip needs its room.
    const bool stripShown = !BT->isHidden() || !ST->isHidden();
    // With the strip, a content of 700 x 1000 leaves a canvas of 700 x 973.
    CV->setGeometry(0, 0, w, stripShown ? h - StripHeight : h);
    ST->setGeometry(20, h - 26, w - 117, 20);
    BT->setGeometry(w - 85, h - 23, 80, 20);
}

QImage ScreenShotWindow::ReducePictSIze(const QImage& source)
{
    if (source.isNull())
        throw NilObjectError();
    // The fraction is dropped: a source 5 x 9 becomes 2 x 4.
    const int width = int(source.width() / 2.0);
    const int height = int(source.height() / 2.0);
    QImage result(width, height, QImage::Format_ARGB32_Premultiplied);
    // A side of one pixel halves to 0, which makes a null picture that cannot be painted on.
    if (result.isNull())
        return result;
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, width, height), source, source.rect());
    return result;
}

void ScreenShotWindow::mReformPIct()
{
    // The drag may go in any direction: from (50, 40) to (10, 90) the crop begins at (10, 40) and
    // is 40 x 50.
    const int x0 = std::min(pStart.x(), pEnd.x());
    const int y0 = std::min(pStart.y(), pEnd.y());
    const int w = std::abs(pEnd.x() - pStart.x());
    const int h = std::abs(pEnd.y() - pStart.y());
    if (w == 0 || h == 0)
        return;

    // Parts of the selection outside the picture stay transparent.
    QImage cropped(w, h, QImage::Format_ARGB32_Premultiplied);
    cropped.fill(Qt::transparent);
    {
        // The block ends the painter before the finished picture is assigned to Pict.
        QPainter painter(&cropped);
        painter.drawImage(QPoint(0, 0), Pict, QRect(x0, y0, w, h));
    }
    Pict = cropped;
    // The old corners belong to the uncropped picture. Made equal, they draw no outline and leave
    // nothing to crop.
    pStart = QPoint(0, 0);
    pEnd = QPoint(0, 0);

    // Both are hidden before the resize, because layoutControls gives the canvas the strip only
    // when neither is shown.
    ST->hide();
    BT->hide();
    setContentSize(w, h + 20);
    if (AppContext* app = AppContext::instance()) {
        if (QWidget* main = app->currentMainWindowWidget()) {
            const QRect beside = main->geometry();
            // move places the outer frame while geometry leaves the frame out, so their difference
            // is kept. With the frame at (100, 100), the inside at (101, 130) and a target of
            // (900, 50), the frame goes to (899, 20) and the inside lands on the target.
            move(pos() + QPoint(beside.x() + beside.width(), beside.y()) - geometry().topLeft());
        }
    }
    CV->update();
}

void ScreenShotWindow::mShowCaptureOf(QWidget* view, bool doubleSize)
{
    if (!view)
        throw NilObjectError();
    const QSize size = view->size();
    // Captured at double size and halved, a 300 x 200 view passes through 600 x 400 and ends at
    // 300 x 200, so either way the picture has the view's size.
    const QImage picture = doubleSize ? ReducePictSIze(renderWidget(view, 2)) : renderWidget(view, 1);
    hide();
    setContentSize(size.width(), size.height() + StripHeight);
    CV->resize(size);
    Pict = picture;
    show();
    raise();
    activateWindow();
    CV->update();
}

void ScreenShotWindow::CV_MouseDown(QPoint point)
{
    pStart = point;
}

void ScreenShotWindow::CV_MouseDrag(QPoint point)
{
    pEnd = point;
    update();
    CV->update();
}

void ScreenShotWindow::CV_MouseUp(QPoint point)
{
    // A click without movement ends with both corners equal, which counts as no selection.
    pEnd = point;
}

void ScreenShotWindow::CV_Paint(QWidget* canvas)
{
    if (Pict.isNull())
        return;
    QPainter painter(canvas);
    painter.drawImage(QPoint(0, 0), Pict);
    if (pStart == pEnd)
        return;
    painter.setPen(QPen(QColor(0, 0, 255), 1));
    painter.setBrush(Qt::NoBrush);
    // Whichever way the drag went, the outline joins its two corners.
    const QPoint topLeft(std::min(pStart.x(), pEnd.x()), std::min(pStart.y(), pEnd.y()));
    painter.drawRect(QRect(topLeft, QSize(std::abs(pEnd.x() - pStart.x()), std::abs(pEnd.y() - pStart.y()))));
}

void ScreenShotWindow::BT_Action()
{
    mReformPIct();
}

void ScreenShotWindow::Event_Activate()
{
    if (AppContext* app = AppContext::instance())
        app->pScreenshotwindowShown = true;
}

void ScreenShotWindow::clearShownFlag()
{
    if (AppContext* app = AppContext::instance())
        app->pScreenshotwindowShown = false;
}

bool ScreenShotWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Event_Activate();
    else if (event->type() == QEvent::WindowDeactivate)
        clearShownFlag();
    // The base class still gets the event after the flag is set.
    return QMainWindow::event(event);
}

bool ScreenShotWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Resize) {
        layoutControls();
        // Not consumed: the content widget still handles its own resize.
        return false;
    }
    if (watched != CV)
        return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // The press is taken here, so its drag and release reach the canvas.
        m_dragging = true;
        CV_MouseDown(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseMove:
        // Movement without a press that began on the canvas leaves the selection alone.
        if (m_dragging)
            CV_MouseDrag(static_cast<QMouseEvent*>(event)->position().toPoint());
        return true;
    case QEvent::MouseButtonRelease:
        if (m_dragging)
            CV_MouseUp(static_cast<QMouseEvent*>(event)->position().toPoint());
        m_dragging = false;
        return true;
    case QEvent::Paint:
        CV_Paint(CV);
        // Consumed, so the canvas's own paint handler does not run after the picture is drawn.
        return true;
    default:
        return false;
    }
}

void ScreenShotWindow::closeEvent(QCloseEvent* event)
{
    clearShownFlag();
    QMainWindow::closeEvent(event);
}

void ScreenShotWindow::keyPressEvent(QKeyEvent* event)
{
    // The OK button is the window's default button: Return presses it.
    const bool returnKey = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier; without removing it that key would not
    // count as unmodified.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    // After a crop the button is hidden, and Return goes on to the base class.
    if (returnKey && BT->isVisible() && modifiers == Qt::NoModifier) {
        BT->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}
