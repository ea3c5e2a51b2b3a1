/*
 * Builds and runs a fixed-size modal window with two painted pictures, a row of buttons, version
 * texts and a credits page. instance() goes through a shared holder whose factory constructs and
 * shows the window. The constructor sets the window up, creates the widgets at absolute positions,
 * then fills in their texts. After that the window is driven by events: an event filter paints
 * both canvases, and button clicks reach the action methods. Closing the window deletes it, so a
 * pointer from instance() must not be kept beyond that.
 */
#include "app/AboutWindow.h"
#include "platform/TabOrder.h"

#include "app/App.h"
#include "shell/AppResources.h"
#include "platform/core/Dialogs.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

SingleInstance<AboutWindow> AboutWindow::s_one;

namespace {

// A canvas: a transparent area that its window paints, taking no focus.
QWidget* makeCanvas(QWidget* parent, const QString& name, const QRect& geometry)
{
    auto* canvas = new QWidget(parent);
    canvas->setObjectName(name);
    canvas->setGeometry(geometry);
    canvas->setAttribute(Qt::WA_TranslucentBackground);
    canvas->setFocusPolicy(Qt::NoFocus);
    return canvas;
}

QPushButton* makeButton(QWidget* parent, const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the focus is elsewhere.
    button->setAutoDefault(false);
    return button;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

// The whole picture stretched over the whole canvas; the proportions are not
// kept. `read` gives the picture read at a size in device pixels.
void drawStretched(QPainter& painter, const QWidget* canvas, QPixmap (*read)(const QSize&))
{
    // The size asked for is in device pixels, while the target rectangle below is in logical ones.
    // At a ratio of 2 the 544 x 180 canvas asks for 1088 x 360, which fills it pixel for pixel.
    // The source rectangle uses the size actually returned, so a picture of another size is still
    // drawn whole.
    const QPixmap picture = read(canvas->size() * canvas->devicePixelRatio());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(QRect(0, 0, canvas->width(), canvas->height()), picture,
                       QRect(0, 0, picture.width(), picture.height()));
}

} // namespace

AboutWindow* AboutWindow::instance()
{
    return s_one.get([] {
        auto* window = new AboutWindow();
        window->show();
        return window;
    });
}

// The order matters: the three Open methods write into widgets that exist only once CreateControls
// has run.
AboutWindow::AboutWindow()
{
    Layout();
    CreateControls();
    Label2_Open();
    HTMLViewer1_Open();
    Label1_Open();
}

void AboutWindow::Layout()
{
    setObjectName(QStringLiteral("AboutWindow"));
    // The window is created with new and has no parent, so this attribute is what frees it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Movable modal, without close box, minimise or zoom; a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Modality comes from this setting, not from exec(): show() returns at once, yet the other
    // windows of the program take no input until this one closes.
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(QStringLiteral("About Quendo2"));
    // No layout manager moves the widgets, so their coordinates hold only for this size. Across,
    // 11 + 544 leaves a margin of 11 out of 566.
    setFixedSize(566, 790);
}

void AboutWindow::CreateControls()
{
    _CreateControls0();
}

void AboutWindow::_CreateControls0()
{
    Canvas1 = makeCanvas(this, QStringLiteral("Canvas1"), QRect(11, 1, 544, 180));
    BevelButton1 = makeButton(this, QStringLiteral("BevelButton1"), QStringLiteral("Copy mail adress"),
                              QRect(200, 186, 155, 22));
    BevelButton2 = makeButton(this, QStringLiteral("BevelButton2"), QStringLiteral("WEB site"),
                              QRect(400, 186, 155, 22));
    // The Close button is the cancel button: Escape rejects the dialog, which closes it as the button does.
    PushButton1 = makeButton(this, QStringLiteral("PushButton1"), QStringLiteral("Close"), QRect(11, 760, 155, 20));
    BevelButton3 = makeButton(this, QStringLiteral("BevelButton3"), QStringLiteral("Mail"), QRect(11, 186, 155, 22));
    Label2 = makeLabel(this, QStringLiteral("Label2"), QString(), QRect(178, 341, 377, 20));
    HTMLViewer1 = new QTextBrowser(this);
    HTMLViewer1->setObjectName(QStringLiteral("HTMLViewer1"));
    HTMLViewer1->setGeometry(11, 213, 545, 494);
    // A click on a link would otherwise make the browser load its target in place of the credits.
    HTMLViewer1->setOpenLinks(false);
    // Must be created after HTMLViewer1: the viewer reaches down to 213 + 494 = 707 and this
    // canvas starts at 680, so they overlap by 27 pixels, and the later sibling lies on top.
    Canvas2 = makeCanvas(this, QStringLiteral("Canvas2"), QRect(455, 680, 100, 100));
    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("Untitled"), QRect(11, 718, 440, 38));
    Label1->setWordWrap(true);
    // Tab: the row of buttons left to right, the text under it, Close.
    TabOrder::chain({BevelButton3, BevelButton1, BevelButton2, HTMLViewer1, PushButton1});

    // The canvases are plain QWidgets with no paint code of their own; without these filters they
    // would stay blank.
    Canvas1->installEventFilter(this);
    Canvas2->installEventFilter(this);
    connect(BevelButton1, &QPushButton::clicked, this, [this] { App::guarded([this] { BevelButton1_Action(); return true; }); });
    connect(BevelButton2, &QPushButton::clicked, this, [this] { App::guarded([this] { BevelButton2_Action(); return true; }); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(BevelButton3, &QPushButton::clicked, this, [this] { App::guarded([this] { BevelButton3_Action(); return true; }); });
}

// Qt allows painting on a widget only during its own paint event, so the painter is opened here,
// on the canvas being painted, and lent to the paint method.
bool AboutWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && (watched == Canvas1 || watched == Canvas2)) {
        QPainter painter(static_cast<QWidget*>(watched));
        if (watched == Canvas1)
            Canvas1_Paint(painter);
        else
            Canvas2_Paint(painter);
        // Marks the event as handled, so the canvas does not process it again.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Used both for the clipboard and for opening a mail, so a change here reaches BevelButton1_Action
// and BevelButton3_Action.
QString AboutWindow::mailUrl()
{
    return QStringLiteral("mailto:parvelonde@example.org");
}

QString AboutWindow::webUrl()
{
    return QStringLiteral("https://www.example.org/parvelonde/");
}

void AboutWindow::Canvas1_Paint(QPainter& painter)
{
    drawStretched(painter, Canvas1, AppResources::Ostrel_Logo);
}

void AboutWindow::Canvas2_Paint(QPainter& painter)
{
    drawStretched(painter, Canvas2, AppResources::ParvelondeICN);
}

void AboutWindow::BevelButton1_Action()
{
    QGuiApplication::clipboard()->setText(mailUrl());
}

void AboutWindow::BevelButton2_Action()
{
    Dialogs::instance().openUrl(QUrl(webUrl()));
}

void AboutWindow::BevelButton3_Action()
{
    Dialogs::instance().openUrl(QUrl(mailUrl()));
}

// Qt puts off the deletion that follows until control is back in the event loop, so the click that
// led here can finish first.
void AboutWindow::PushButton1_Action()
{
    close();
}

void AboutWindow::Label2_Open()
{
    Label2->setText(QStringLiteral("This is the version ") + QString::number(App::MajorVersion) + QLatin1Char('.')
                    + QString::number(App::MinorVersion) + QLatin1Char('.'));
}

// Replaces the placeholder text with two lines: version 1.2 with bug version 3 and non-release
// version 4 gives "Version:1.2", then "Bugversion3;Non release version:4".
void AboutWindow::Label1_Open()
{
    Label1->setText(QStringLiteral("Version:") + QString::number(App::MajorVersion) + QLatin1Char('.')
                    + QString::number(App::MinorVersion) + QLatin1Char('\n') + QStringLiteral("Bugversion")
                    + QString::number(App::BugVersion) + QLatin1Char(';') + QStringLiteral("Non release version:")
                    + QString::number(App::NonReleaseVersion));
}

void AboutWindow::HTMLViewer1_Open()
{
    HTMLViewer1->setHtml(creditsPage());
}
