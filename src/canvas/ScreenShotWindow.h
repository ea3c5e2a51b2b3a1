#pragma once
// The screen-capture window: shows a capture of a main window's page view, lets
// the user drag a rectangle over it and, on OK, keeps only that part. The
// cropped picture then sits as a small window at the right-hand edge of the
// current main window. The picture lives in memory only; nothing is written.
// One window at a time, reached through ScreenShotWindow::instance().
#include "platform/SingleInstance.h"

#include <QImage>
#include <QMainWindow>
#include <QPoint>

class QLabel;
class QPushButton;

class ScreenShotWindow : public QMainWindow {
    Q_OBJECT
public:
    // The one capture window, created (in its selecting state) on first use and
    // again after the previous one was closed.
    static ScreenShotWindow* instance();
    ~ScreenShotWindow() override;

    // Where the current drag began and where it has got to, in canvas
    // coordinates, which are the picture's pixels. Not clamped to the picture.
    QPoint pStart;
    QPoint pEnd;
    // The picture shown; null until a caller sets it.
    QImage Pict;

    // The canvas, the OK button and the instruction label.
    QWidget* CV = nullptr;
    QPushButton* BT = nullptr;
    QLabel* ST = nullptr;

    // A new picture of half the source's size (each side halved and truncated),
    // holding the whole source scaled down. A null source is a NilObjectError.
    static QImage ReducePictSIze(const QImage& source);

    // Crops Pict to the dragged rectangle, shrinks the window to it and moves
    // it beside the current main window. An empty selection changes nothing.
    void mReformPIct();

    // What the page view's camera command does: captures `view` (W x H; at
    // double size and then halved when `doubleSize`), sizes the window and its
    // canvas to it, shows the picture and brings the window to the front.
    void mShowCaptureOf(QWidget* view, bool doubleSize);

    // The window's size not counting its menu bar: the area the canvas and the
    // strip below it share.
    QSize contentSize() const;
    void setContentSize(int width, int height);

    void CV_MouseDown(QPoint point);
    void CV_MouseDrag(QPoint point);
    void CV_MouseUp(QPoint point);
    void CV_Paint(QWidget* canvas);
    void BT_Action();
    void Event_Activate();

    // The height of the strip that holds the label and the OK button.
    static constexpr int StripHeight = 27;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ScreenShotWindow();
    void layoutControls();
    void clearShownFlag();

    bool m_dragging = false;
    static SingleInstance<ScreenShotWindow> s_one;
};
