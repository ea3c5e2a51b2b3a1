// The controls of a tab. Each maker builds the tab's control exactly as the
// form defines tab 0's: its settings, its picture, its place on page 0 of TB
// (left half) or tab 0 of PDFTb (right half) and its handlers, which are the
// tab's own. The form makes tab 0's controls with the same makers; a new
// tab's code makes tab i's and then places them on its tab.
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "pageview/PagePane.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/AppResources.h"
#include "shell/NoticeFont.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/TextColour.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace EdgeLocks;

// --- Left half, made on the file page of TB ---------------------------------------

QTreeWidget* DataTab::makeLB()
{
    auto* list = new PageListWidget;
    list->setColumnCount(2);
    list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Contents")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setSortingEnabled(false);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    list->header()->setStretchLastSection(false);
    m_window.place(list, filePage(), {12, 36, 371, 376}, Left | Top | Right | Bottom);
    // Column widths "15%,200%" of the list's width.
    list->setColumnWidth(0, 371 * 15 / 100);
    list->setColumnWidth(1, 371 * 2);
    name(list, "LB");
    m_controls.LB = list;
    connect(list, &QTreeWidget::itemSelectionChanged, this, [this] { handle([this] { listSelectionChanged(); }); });
    connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        handle([this, column] { sortColumnClicked(column); });
    });
    return list;
}

QLabel* DataTab::makeWaitST()
{
    auto* label = new QLabel(QStringLiteral("===お待ちください===\nデーターを読み込み中です。"));
    label->setFont(NoticeFont::bold(label->font()));
    TextColour::set(label, QColor(0xFF0000));
    m_window.place(label, filePage(), {211, 43, 172, 48}, Left | Top);
    label->hide();
    name(label, "WaitST");
    m_controls.WaitST = label;
    return label;
}

QPushButton* DataTab::makeSearchBT()
{
    auto* button = new QPushButton(QStringLiteral("Find"));
    m_window.place(button, filePage(), {78, 466, 44, 20}, Left | Bottom);
    name(button, "SearchBT");
    m_controls.SearchBT = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { findClicked(); }); });
    return button;
}

QComboBox* DataTab::makeSearchObjectPU()
{
    auto* popup = new QComboBox;
    popup->addItems({QStringLiteral("Chapter name"), QStringLiteral("Contents")});
    popup->insertSeparator(popup->count());
    popup->setCurrentIndex(0);
    m_window.place(popup, filePage(), {124, 415, 260, 20}, Left | Right | Bottom);
    name(popup, "SearchObjectPU");
    m_controls.SearchObjectPU = popup;
    connect(popup, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { searchPopupChanged(); }); });
    return popup;
}

QLineEdit* DataTab::makeSearchTF()
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Input a string to search // ⌘F"));
    m_window.place(field, filePage(), {124, 465, 261, 22}, Left | Right | Bottom);
    name(field, "SearchTF");
    m_controls.SearchTF = field;
    connect(field, &QLineEdit::textChanged, this,
            [this] { handle([this] { searchTextChanged(); }); });
    return field;
}

QComboBox* DataTab::makeSearchObjectPUNum()
{
    auto* popup = new QComboBox;
    popup->addItems({QStringLiteral("Book page"), QStringLiteral("Pdf page")});
    popup->insertSeparator(popup->count());
    popup->setCurrentIndex(1);
    m_window.place(popup, filePage(), {124, 441, 260, 20}, Left | Right | Bottom);
    name(popup, "SearchObjectPUNum");
    m_controls.SearchObjectPUNum = popup;
    connect(popup, &QComboBox::currentIndexChanged, this,
            [this] { handle([this] { searchPopupChanged(); }); });
    return popup;
}

QLabel* DataTab::makeLabel1()
{
    auto* label = new QLabel(QStringLiteral("Letter search: "));
    m_window.place(label, filePage(), {17, 415, 95, 20}, Left | Bottom);
    name(label, "Label1");
    m_controls.Label1 = label;
    return label;
}

QLabel* DataTab::makeLabel2()
{
    auto* label = new QLabel(QStringLiteral("Number Search"));
    m_window.place(label, filePage(), {18, 440, 95, 20}, Left | Bottom);
    name(label, "Label2");
    m_controls.Label2 = label;
    return label;
}

BevelButton* DataTab::makeShowIndexBV()
{
    auto* button = new BevelButton(nullptr, BevelButton::Kind::Toggle);
    m_window.place(button, filePage(), {13, 465, 62, 22}, Left | Bottom);
    button->setEnabled(false);
    name(button, "ShowIndexBV");
    m_controls.ShowIndexBV = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { showIndexToggled(); }); });
    return button;
}

// --- Right half, made on the "Files" tab of PDFTb ----------------------------------

PageView* DataTab::makePDFView()
{
    auto* view = new PageView;
    m_window.place(view, filesTab(), {393, 61, 600, 430}, Left | Top | Right | Bottom);
    view->hide();
    name(view, "PDFView");
    m_controls.PDFView = view;
    handle([this] { viewMade(); });
    return view;
}

QLineEdit* DataTab::makeFindTF()
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Input a string and return // ⌘⇧F"));
    m_window.place(field, filesTab(), {868, 35, 120, 22}, Left | Top);
    field->hide();
    name(field, "FindTF");
    m_controls.FindTF = field;
    field->installEventFilter(this);
    return field;
}

namespace {

// The tool row's buttons start hidden: each reads its picture when first shown.
BevelButton* pictureButton(QPixmap (*readPicture)())
{
    auto* button = new BevelButton;
    button->setPicture(readPicture);
    return button;
}

} // namespace

BevelButton* DataTab::makePrevPageBV()
{
    BevelButton* button = pictureButton(&AppResources::GoBacksmall);
    m_window.place(button, filesTab(), {395, 35, 40, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Previous page"));
    button->hide();
    name(button, "PrevPageBV");
    m_controls.PrevPageBV = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { m_window.mPDF_previouspage(); }); });
    return button;
}

BevelButton* DataTab::makeNextPageBV()
{
    BevelButton* button = pictureButton(&AppResources::GoForwardsmall);
    m_window.place(button, filesTab(), {438, 35, 40, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Next page"));
    button->hide();
    name(button, "NextPageBV");
    m_controls.NextPageBV = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { m_window.mPDF_nextpage(); }); });
    return button;
}

BevelButton* DataTab::makeLaunchBV()
{
    BevelButton* button = pictureButton(&AppResources::Launch22);
    m_window.place(button, filesTab(), {612, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Open the PDF in its own program"));
    button->hide();
    name(button, "LaunchBV");
    m_controls.LaunchBV = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { launchPdf(); }); });
    return button;
}

QLineEdit* DataTab::makePageNumTF()
{
    auto* field = new QLineEdit;
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    m_window.place(field, filesTab(), {483, 35, 90, 22}, Left | Top);
    field->hide();
    name(field, "PageNumTF");
    m_controls.PageNumTF = field;
    return field;
}

BevelButton* DataTab::makeCameraBV()
{
    BevelButton* button = pictureButton(&AppResources::camera);
    m_window.place(button, filesTab(), {646, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Capture the page"));
    button->hide();
    name(button, "CameraBV");
    m_controls.CameraBV = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { capture(); }); });
    return button;
}

QCheckBox* DataTab::makeCanvasCB()
{
    auto* box = new QCheckBox(QStringLiteral("Canvas"));
    m_window.place(box, filesTab(), {688, 36, 69, 20}, Left | Top);
    box->hide();
    name(box, "CanvasCB");
    m_controls.CanvasCB = box;
    connect(box, &QAbstractButton::clicked, this,
            [this] { handle([this] { switchViewMode(); }); });
    return box;
}

BevelButton* DataTab::makePageSizeSeg()
{
    BevelButton* button = pictureButton(&AppResources::cmd_FillHeight);
    m_window.place(button, filesTab(), {579, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Page size: fit the width or the height"));
    button->hide();
    name(button, "PageSizeSeg");
    m_controls.PageSizeSeg = button;
    connect(button, &QAbstractButton::clicked, this,
            [this] { handle([this] { pageSizeClicked(); }); });
    return button;
}

NewSmartCanvas* DataTab::makeViewCanvas()
{
    auto* canvas = new NewSmartCanvas;
    canvas->setFocusPolicy(Qt::NoFocus);
    m_window.place(canvas, filesTab(), {393, 57, 102, 72}, Left | Top | Right | Bottom);
    canvas->hide();
    canvas->setEnabled(false);
    name(canvas, "ViewCanvas");
    m_controls.ViewCanvas = canvas;
    return canvas;
}

// --- The two halves --------------------------------------------------------------

QList<QWidget*> DataTab::makeLeftHalf()
{
    // The form and a data tab make them in orders of their own, which are
    // the orders of their keyboard focus.
    if (m_index == 0)
        return {makeLB(), makeWaitST(), makeSearchBT(), makeSearchObjectPU(), makeSearchTF(),
                makeSearchObjectPUNum(), makeLabel1(), makeLabel2(), makeShowIndexBV()};
    return {makeLB(), makeSearchBT(), makeSearchObjectPU(), makeSearchTF(), makeWaitST(),
            makeSearchObjectPUNum(), makeLabel1(), makeLabel2(), makeShowIndexBV()};
}

QList<QWidget*> DataTab::makeRightHalf()
{
    QList<QWidget*> members;
    if (m_index == 0)
        members = {makePDFView(), makeFindTF(), makePrevPageBV(), makeNextPageBV(), makeLaunchBV(),
                   makePageNumTF(), makeCameraBV(), makeCanvasCB(), makePageSizeSeg(), makeViewCanvas()};
    else
        members = {makePDFView(), makeNextPageBV(), makePrevPageBV(), makePageSizeSeg(), makeLaunchBV(),
                   makeFindTF(), makePageNumTF(), makeCameraBV(), makeCanvasCB(), makeViewCanvas()};
    // The view and the canvas lie one over the other; the pane shows one.
    m_pages = new PagePane(m_controls.PDFView, m_controls.ViewCanvas, m_window.content(), this);
    return members;
}

// --- A data tab's left half, fitted to the file page's --------------------------------

namespace {

// Gives `member` the geometry of `templ` in the named coordinates, keeping its
// own for the rest, so a tab opened after the window was resized matches.
enum Copy { CopyWidth = 1, CopyHeight = 2, CopyTop = 4 };

void copyGeometry(QWidget* member, const QWidget* templ, int what)
{
    QRect r = member->geometry();
    if (what & CopyTop)
        r.moveTop(templ->y());
    if (what & CopyWidth)
        r.setWidth(templ->width());
    if (what & CopyHeight)
        r.setHeight(templ->height());
    EdgeLocks::setGeometry(member, r);
}

} // namespace

void DataTab::matchFilePage(const DataTab& filePage)
{
    const Controls& file = filePage.controls();
    Controls& own = m_controls;
    copyGeometry(own.LB, file.LB, CopyWidth | CopyHeight);
    copyGeometry(own.SearchBT, file.SearchBT, CopyTop);
    copyGeometry(own.SearchObjectPU, file.SearchObjectPU, CopyTop | CopyWidth);
    copyGeometry(own.SearchTF, file.SearchTF, CopyTop | CopyWidth);
    copyGeometry(own.SearchObjectPUNum, file.SearchObjectPUNum, CopyTop | CopyWidth);
    copyGeometry(own.Label1, file.Label1, CopyTop);
    copyGeometry(own.Label2, file.Label2, CopyTop);
    copyGeometry(own.ShowIndexBV, file.ShowIndexBV, CopyTop);
    // Screen readers name a field from its label or hint; Qt does not take
    // a placeholder for a name by itself.
    own.SearchTF->setAccessibleName(file.SearchTF->placeholderText());
    own.SearchObjectPU->setAccessibleName(file.Label1->text().trimmed());
    own.SearchObjectPUNum->setAccessibleName(file.Label2->text().trimmed());
    own.LB->setAccessibleName(QStringLiteral("Pages"));
    own.SearchBT->setAccessibleName(file.SearchBT->text());
    own.ShowIndexBV->setAccessibleName(QStringLiteral("Index"));
}

void DataTab::makeStatusLine(QWidget* page)
{
    auto* line = new QLabel(m_window.content());
    line->setObjectName(QStringLiteral("TabStatusST(%1)").arg(m_index));
    line->setAlignment(Qt::AlignCenter);
    TextColour::set(line, QColor(0xFF0000));
    QLabel* status = m_window.StatusST();
    line->setGeometry(status->mapTo(m_window.content(), QPoint(0, 0)).x(),
                      m_window.dataTab(0).controls().LB->mapTo(m_window.content(), QPoint(0, 0)).y() - 22, status->width(), 20);
    m_window.placeOnPage(line, page);
    line->setText(status->text());
    line->show();
    m_statusLine = line;
}

void DataTab::setStatusText(const QString& text)
{
    if (m_statusLine)
        m_statusLine->setText(text);
}

// --- Keys of the find field ----------------------------------------

bool DataTab::eventFilter(QObject* watched, QEvent* event)
{
    // The find field's key-down handler sees every key first.
    if (event->type() == QEvent::KeyPress && watched == m_controls.FindTF) {
        const QString key = static_cast<QKeyEvent*>(event)->text();
        bool consumed = false;
        handle([&] { consumed = findKeyDown(key); });
        return consumed;
    }
    return QObject::eventFilter(watched, event);
}
