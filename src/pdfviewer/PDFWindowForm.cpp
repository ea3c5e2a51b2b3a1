// The viewer's form: the tab panel over the whole window, the controls of
// tab 0 at the form's places, and the same controls made again for each
// further tab.
#include "pdfviewer/PDFWindow.h"

#include "pdfviewer/PDFViewerTab.h"

#include "shell/AppContext.h"
#include "shell/MainMenuBar.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/TabOrder.h"
#include "platform/TabPanel.h"
#include "platform/core/EventLoop.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 800;

using EdgeLocks::Bottom;
using EdgeLocks::Left;
using EdgeLocks::Right;
using EdgeLocks::Top;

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
    m_TB = EdgeLocks::place(new TabPanel, content, QRect(0, -1, kWidth, kHeight + 1), Left | Top | Right | Bottom,
                            QStringLiteral("TB"));
    m_TB->appendTab(QStringLiteral("Tab 0"));
    connect(m_TB, &PagePanel::valueChanged, this,
            [this] { AppContext::guarded([this] { TB_Change(); return true; }); });

    const PDFViewerTab* first = addTab(0);

    m_BevelButton1 = new BevelButton();
    m_BevelButton1->setText(QStringLiteral("Draw window"));
    EdgeLocks::place(m_BevelButton1, m_TB->page(0), QRect(503, 693, 89, 22), Right | Bottom,
                     QStringLiteral("BevelButton1"), content);
    // Tab reaches it where it lies: under the find field, above Reload.
    TabOrder::chain({first->controls().FindTF, m_BevelButton1});
    connect(m_BevelButton1, &BevelButton::clicked, this,
            [this] { AppContext::guarded([this] { BevelButton1_Action(); }); });

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(100);
    connect(m_Timer1, &QTimer::timeout, this,
            [this] { AppContext::guarded([this] { Timer1_Action(); return true; }); });
}

PDFViewerTab* PDFWindow::addTab(int index)
{
    auto* t = new PDFViewerTab(m_TB->page(index), index, centralWidget(), this);
    connect(t, &PDFViewerTab::findRequested, this, [this] { AppContext::guarded([this] { mSearch(); return true; }); });
    connect(t, &PDFViewerTab::launchRequested, this,
            [this] { AppContext::guarded([this] { LaunchBT_Action(); return true; }); });
    connect(t, &PDFViewerTab::saveSettingsRequested, this,
            [this] { AppContext::guarded([this] { SaveSettings_Action(); return true; }); });
    connect(t, &PDFViewerTab::helpRequested, this,
            [this] { AppContext::guarded([this] { FindLabel_MouseUp(); return true; }); });
    m_tabs.append(t);
    return t;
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
    addTab(n)->takePlacesOf(*m_tabs.at(0));
    EventLoop::yield();
    return n;
}
