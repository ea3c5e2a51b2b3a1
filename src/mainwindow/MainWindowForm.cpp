// The main window's form: its settings and its controls in the order in which
// they are built. Positions are in the content area's coordinates; a control
// inside a panel keeps them.
#include "mainwindow/MainWindow.h"
#include "shell/AppContext.h"

#include "mainwindow/DataTab.h"
#include "shell/FormWindow.h"
#include "shell/NoticeFont.h"
#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"
#include "platform/CheckBoxes.h"
#include "platform/EdgeLocks.h"
#include "platform/ListKeys.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/PaintCanvas.h"
#include "platform/TabPanel.h"
#include "platform/TextColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace EdgeLocks;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 500;

const char* const kCredits
    = "本ソフトウェアの開発は研究助成を受けて行われました。\n"
      "The development of this software was supported by a research grant.\n\n"
      "開発: Parvelonde developers\n"
      "Developed by the Parvelonde developers.\n"
      "Contact: parvelonde@example.org";

QTimer* makeTimer(QObject* owner, const QString& name, int period)
{
    auto* timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setInterval(period);
    timer->setSingleShot(false);
    timer->start();
    return timer;
}

} // namespace

void MainWindow::Layout()
{
    // Main windows have no close box: they close through Close Main Window.
    m_content = FormWindow::setUp(*this, QStringLiteral("MainWindow"),
                                  Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                      | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint,
                                  QStringLiteral("Parvelonde"), {kWidth, kHeight});
}

void MainWindow::CreateControls()
{
    // 1 TB: the left half.
    m_TB = new PagePanel(m_content);
    m_TB->setObjectName(QStringLiteral("TB"));
    place(m_TB, m_content, {9, 3, 380, 490}, Left | Top | Bottom, {}, m_content);
    m_TB->appendPage();
    connect(m_TB, &PagePanel::valueChanged, this, [this] { AppContext::guarded([this] { TB_Change(); }); });

    // 2 URLBV, under the placard and the file list.
    m_URLBV = new BevelButton;
    m_URLBV->setObjectName(QStringLiteral("URLBV"));
    place(m_URLBV, filePage(), {103, 75, 200, 67}, Left | Top, {}, m_content);
    connect(m_URLBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { URLBV_Action(); }); });

    // 3-11 the file page's left-half controls, the templates of every tab's.
    m_tabs.append(new DataTab(*this, 0));
    m_tabs.first()->makeLeftHalf();

    // 12 Placard1 and the file page's controls on it.
    m_Placard1 = new QFrame;
    m_Placard1->setObjectName(QStringLiteral("Placard1"));
    m_Placard1->setFrameShape(QFrame::StyledPanel);
    m_Placard1->setAutoFillBackground(true);
    place(m_Placard1, filePage(), {11, 16, 374, 448}, Left | Top | Right | Bottom, {}, m_content);

    m_OpenBT = new BevelButton;
    m_OpenBT->setObjectName(QStringLiteral("OpenBT"));
    m_OpenBT->setText(QStringLiteral("Open the selection"));
    place(m_OpenBT, m_Placard1, {14, 34, 150, 22}, Left | Top, {}, m_content);
    connect(m_OpenBT, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { OpenBT_Action(); }); });

    m_ExportBV = new BevelButton;
    m_ExportBV->setObjectName(QStringLiteral("ExportBV"));
    m_ExportBV->setText(QStringLiteral("Export the selection"));
    place(m_ExportBV, m_Placard1, {229, 34, 150, 22}, Left | Top, {}, m_content);

    m_FileLB = new QTreeWidget;
    m_FileLB->setObjectName(QStringLiteral("FileLB"));
    m_FileLB->setColumnCount(1);
    m_FileLB->setHeaderHidden(true);
    // A double-click opens a folder's packages; it does not also expand it.
    m_FileLB->setExpandsOnDoubleClick(false);
    m_FileLB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_FileLB->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_FileLB->setSelectionMode(QAbstractItemView::SingleSelection);
    m_FileLB->setItemsExpandable(true);
    ListKeys::handTabOn(m_FileLB);
    place(m_FileLB, m_Placard1, {11, 59, 369, 405}, Left | Top | Right | Bottom, {}, m_content);
    connect(m_FileLB, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* row) { AppContext::guarded([this, row] { FileLB_ExpandRow(row); }); });
    connect(m_FileLB, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* row) { AppContext::guarded([this, row] { FileLB_CollapseRow(row); }); });
    connect(m_FileLB, &QTreeWidget::itemDoubleClicked, this,
            [this] { AppContext::guarded([this] { FileLB_DoubleClick(); }); });
    ListKeys::openOnReturn(m_FileLB, [this] { AppContext::guarded([this] { FileLB_DoubleClick(); }); });
    m_FileLB->installEventFilter(this);

    m_StatusST = new QLabel;
    m_StatusST->setObjectName(QStringLiteral("StatusST"));
    m_StatusST->setAlignment(Qt::AlignCenter);
    TextColour::set(m_StatusST, QColor(0xFF0000));
    place(m_StatusST, m_Placard1, {14, 16, 365, 20}, Left | Right | Bottom, {}, m_content);

    // 17 Timer1: clears the status line.
    m_Timer1 = makeTimer(this, QStringLiteral("Timer1"), 5000);
    connect(m_Timer1, &QTimer::timeout, this, [this] { AppContext::guarded([this] { Timer1_Action(); }); });

    // 18 PDFTb: the right half.
    m_PDFTb = new TabPanel(m_content);
    m_PDFTb->setObjectName(QStringLiteral("PDFTb"));
    place(m_PDFTb, m_content, {393, 3, 606, 495}, Left | Top | Right | Bottom, {}, m_content);
    m_PDFTb->appendTab(QStringLiteral("Files"));
    connect(m_PDFTb, &PagePanel::valueChanged, this, [this] { AppContext::guarded([this] { PDFTb_Change(); }); });

    // 19 FiveKCB.
    m_FiveKCB = new QCheckBox(QStringLiteral("Check here if your screen is not of 5K resolution."));
    m_FiveKCB->setObjectName(QStringLiteral("FiveKCB"));
    place(m_FiveKCB, filesTab(), {395, 36, 328, 20}, Left | Top, {}, m_content);
    CheckBoxes::onChange(m_FiveKCB, this, [this] { AppContext::guarded([this] { FiveKCB_Action(); }); });

    // 20-29 the "Files" tab's right-half controls, the templates of every tab's.
    m_tabs.first()->makeRightHalf();

    // 30 Canvas1: the maker's logo.
    m_Canvas1 = new PaintCanvas;
    m_Canvas1->setObjectName(QStringLiteral("Canvas1"));
    place(m_Canvas1, filesTab(), {847, 34, 145, 40}, Top | Right, {}, m_content);
    // Painting is no request of the user's: it goes on while a run gives the
    // event loop turns, where a handler would be refused. An error leaving it
    // is reported as any that leaves an event.
    m_Canvas1->setPaintHandler([this](QPainter& g, const QSize& size) { Canvas1_Paint(g, size); });

    // 31 VersionST.
    m_VersionST = new QLabel(QStringLiteral("version"));
    m_VersionST->setObjectName(QStringLiteral("VersionST"));
    m_VersionST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TextColour::set(m_VersionST, QColor(0x073F80));
    place(m_VersionST, filesTab(), {762, 36, 80, 20}, Top | Right, {}, m_content);

    // 32 Timer2: the page counter.
    m_Timer2 = makeTimer(this, QStringLiteral("Timer2"), 500);
    connect(m_Timer2, &QTimer::timeout, this, [this] { AppContext::guarded([this] { Timer2_Action(); }); });

    // 33 PB, used by the package export.
    m_PB = new QProgressBar;
    m_PB->setObjectName(QStringLiteral("PB"));
    m_PB->setRange(0, 100);
    m_PB->setValue(50);
    m_PB->setAccessibleName(QStringLiteral("Export progress"));
    place(m_PB, m_content, {0, 486, 106, 20}, Left | Right | Bottom, {}, m_content);
    m_PB->hide();

    // 34 AntiAliasCB: never shown; its value is every PDF view's anti-aliasing.
    m_AntiAliasCB = new QCheckBox(QStringLiteral("anti alias"));
    m_AntiAliasCB->setObjectName(QStringLiteral("AntiAliasCB"));
    place(m_AntiAliasCB, m_content, {1031, -21, 100, 20}, Left | Top, {}, m_content);
    m_AntiAliasCB->hide();

    // 35 Label3: the credits, until a tab first shows its canvas. It lies
    // behind the right half's transparent pages, so it shows on the "Files"
    // tab while a page view, which paints its whole area, hides it.
    m_Label3 = new QLabel(QString::fromUtf8(kCredits));
    m_Label3->setObjectName(QStringLiteral("Label3"));
    m_Label3->setWordWrap(true);
    m_Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont bold = NoticeFont::bold(m_Label3->font());
    bold.setPointSize(12);
    m_Label3->setFont(bold);
    TextColour::set(m_Label3, QColor(0x800080));
    m_Label3->setAttribute(Qt::WA_TransparentForMouseEvents);
    place(m_Label3, m_content, {410, 58, 570, 440}, Left | Top | Right, {}, m_content);
    m_Label3->stackUnder(m_PDFTb);
}
