// The viewer's form: the tab panel over the whole window, the controls of
// tab 0 at the form's places, and the same controls made again for each
// further tab.
#include "pdfviewer/PDFWindow.h"

#include "shell/MainMenuBar.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/EventHook.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/core/EventLoop.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTabBar>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 800;

using EdgeLocks::Bottom;
using EdgeLocks::Left;
using EdgeLocks::Right;
using EdgeLocks::Top;

// Places `control` on `page` at `place`, given in the window's coordinates.
template <class Control>
Control* put(Control* control, QWidget* page, const QString& name, int index, const QRect& place, EdgeLocks::Edges edges)
{
    control->setParent(page);
    control->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
    // The page lies in the tab panel, which lies in the content area.
    QWidget* content = page->parentWidget()->parentWidget();
    const QPoint pageOrigin = page->mapTo(content, QPoint(0, 0));
    EdgeLocks::setGeometry(control, place.translated(-pageOrigin));
    EdgeLocks::lock(control, edges);
    return control;
}

BevelButton* bevel(const QString& caption)
{
    auto* button = new BevelButton();
    button->setText(caption);
    return button;
}

QLineEdit* readOnlyField(const QString& text, Qt::Alignment alignment)
{
    auto* field = new QLineEdit(text);
    field->setReadOnly(true);
    field->setAlignment(alignment);
    field->setFocusPolicy(Qt::NoFocus);
    return field;
}

} // namespace

void PDFWindow::Layout()
{
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("PDFWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    // No close button: the editor closes the viewer.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    setWindowTitle(QStringLiteral("Window"));
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(64, 64);
    content->setMaximumSize(32000, 32000);
    content->resize(kWidth, kHeight);
    setCentralWidget(content);
    resize(kWidth, kHeight + menuBar()->sizeHint().height());
}

void PDFWindow::CreateControls()
{
    QWidget* content = centralWidget();
    m_TB = new TabPanel(content);
    m_TB->setObjectName(QStringLiteral("TB"));
    EdgeLocks::setGeometry(m_TB, QRect(0, -1, kWidth, kHeight + 1));
    EdgeLocks::lock(m_TB, Left | Top | Right | Bottom);
    m_TB->appendTab(QStringLiteral("Tab 0"));
    connect(m_TB, &PagePanel::valueChanged, this, [this] { TB_Change(); });

    m_tabs.append(makeTabControls(0));
    wireTab(0);

    m_BevelButton1 = put(bevel(QStringLiteral("Draw window")), m_TB->page(0), QStringLiteral("BevelButton1"), 0,
                         QRect(503, 693, 89, 22), Right | Bottom);
    m_BevelButton1->setObjectName(QStringLiteral("BevelButton1"));
    connect(m_BevelButton1, &BevelButton::clicked, this, [this] { BevelButton1_Action(); });

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(100);
    connect(m_Timer1, &QTimer::timeout, this, [this] { Timer1_Action(); });
}

PDFViewerTab PDFWindow::makeTabControls(int index)
{
    QWidget* page = m_TB->page(index);
    PDFViewerTab t;
    t.PDFView = put(new QWidget(), page, QStringLiteral("PDFView"), index, QRect(1, 26, 496, 769),
                    Left | Top | Right | Bottom);
    t.view = PDFView_GetView(t.PDFView);
    // The viewer has no page canvas: its tabs always show the PDF view.
    t.pages = new PagePane(t.view, nullptr, centralWidget(), this);
    t.PageTF = put(readOnlyField(QStringLiteral("0000 / 0000"), Qt::AlignCenter), page, QStringLiteral("PageTF"),
                   index, QRect(503, 26, 90, 22), Top | Right);
    t.PageTF->setPlaceholderText(QStringLiteral("0000"));
    t.PageTF->setToolTip(QStringLiteral("PDFの頁番号です。書籍頁番号とは必ずしも一致しません。"));
    t.FindTF = put(new QLineEdit(), page, QStringLiteral("FindTF"), index, QRect(503, 130, 90, 22), Top | Right);
    t.FindTF->setPlaceholderText(QStringLiteral("検索"));
    t.FindTF->hide();
    t.FindLabel = put(new QLabel(QStringLiteral("このウィンドウの詳しい使い方を知るには、この文字列をクリックしてください。")),
                      page, QStringLiteral("FindLabel"), index, QRect(500, 152, 97, 88), Top | Right);
    t.FindLabel->setWordWrap(true);
    t.FindLabel->setStyleSheet(QStringLiteral("color: #0000ff; text-decoration: underline; font-size: 12pt"));
    t.FindLabel->hide();
    t.ZoomINBT = put(bevel(QStringLiteral("Zoom in")), page, QStringLiteral("ZoomINBT"), index,
                     QRect(503, 54, 90, 22), Top | Right);
    t.ZoomOutBT = put(bevel(QStringLiteral("Zoom out")), page, QStringLiteral("ZoomOutBT"), index,
                      QRect(503, 78, 90, 22), Top | Right);
    t.ZoomTF = put(readOnlyField(QString(), Qt::AlignRight | Qt::AlignVCenter), page, QStringLiteral("ZoomTF"), index,
                   QRect(503, 104, 90, 22), Top | Right);
    t.ReloadBT = put(bevel(QStringLiteral("Reload")), page, QStringLiteral("ReloadBT"), index,
                     QRect(503, 720, 90, 22), Right | Bottom);
    t.LaunchBT = put(bevel(QStringLiteral("Launch")), page, QStringLiteral("LaunchBT"), index,
                     QRect(503, 746, 90, 22), Right | Bottom);
    t.LaunchBT->setToolTip(QStringLiteral("Launch"));
    t.SaveSettings = put(bevel(QStringLiteral("Save settings")), page, QStringLiteral("SaveSettings"), index,
                         QRect(503, 772, 90, 22), Right | Bottom);
    t.SaveSettings->setToolTip(QStringLiteral(
        "次回に同じ位置と大きさでPDFウィンドウを開くように、設定を保存します。複数のウィンドウの設定を保存することは"
        "できません。設定を破棄するには、書類フォルダ内のParvelondeDataフォルダ内の「PDFWindows.txt」を削除します。"));
    return t;
}

void PDFWindow::wireTab(int index)
{
    const PDFViewerTab& t = m_tabs.at(index);
    connect(t.SaveSettings, &BevelButton::clicked, this, [this, index] { SaveSettings_Action(index); });
    connect(t.ReloadBT, &BevelButton::clicked, this, [this, index] { ReloadBT_Action(index); });
    connect(t.LaunchBT, &BevelButton::clicked, this, [this, index] { LaunchBT_Action(index); });
    connect(t.ZoomINBT, &BevelButton::clicked, this, [this, index] { ZoomINBT_Action(index); });
    connect(t.ZoomOutBT, &BevelButton::clicked, this, [this, index] { ZoomOutBT_Action(index); });
    EventHook::install(t.FindTF, [this, index](QEvent* event) {
        if (event->type() == QEvent::KeyPress)
            FindTF_KeyDown(index, static_cast<QKeyEvent*>(event)->text());
        return false;
    });
    // The label takes the press, so that the release that brings up the help is its own.
    EventHook::install(t.FindLabel, [this, index](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress)
            return true;
        if (event->type() == QEvent::MouseButtonRelease) {
            FindLabel_MouseUp(index);
            return true;
        }
        return false;
    });
}

PageView* PDFWindow::PDFView_GetView(QWidget* host)
{
    auto* view = new PageView(host);
    EdgeLocks::setGeometry(view, QRect(QPoint(0, 0), host->size()));
    EdgeLocks::lock(view, Left | Top | Right | Bottom);
    return view;
}

int PDFWindow::MakeNewTAB(const QString& name)
{
    m_Timer1->stop();
    if (!pOldOne) {
        // Tab 0 is still free: it takes the caption as it stands.
        m_TB->tabBar()->setTabText(0, name);
        pOldOne = true;
        return 0;
    }
    const int n = m_TB->panelCount();
    QString caption = name;
    caption.remove(QStringLiteral(".pkg"));
    m_TB->appendTab(caption);
    // The new tab's controls take tab 0's present places, so a resized window
    // gets them where tab 0 has them now.
    const PDFViewerTab& first = m_tabs.at(0);
    PDFViewerTab t = makeTabControls(n);
    auto follow = [&](QWidget* control, const QWidget* model) {
        EdgeLocks::setGeometry(control, QRect(model->pos(), control->size()));
    };
    EdgeLocks::setGeometry(t.PDFView, QRect(t.PDFView->pos(), first.PDFView->size()));
    follow(t.ReloadBT, first.ReloadBT);
    follow(t.LaunchBT, first.LaunchBT);
    follow(t.SaveSettings, first.SaveSettings);
    follow(t.ZoomINBT, first.ZoomINBT);
    follow(t.ZoomOutBT, first.ZoomOutBT);
    follow(t.ZoomTF, first.ZoomTF);
    follow(t.FindTF, first.FindTF);
    follow(t.FindLabel, first.FindLabel);
    follow(t.PageTF, first.PageTF);
    m_tabs.append(t);
    wireTab(n);
    EventLoop::yield();
    return n;
}
