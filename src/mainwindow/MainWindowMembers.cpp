// The members of the main window's control arrays. Each maker builds the next
// member exactly as the form defines member 0: its settings, its picture, its
// place on page 0 of TB (left half) or tab 0 of PDFTb (right half) and its
// handlers, which receive the member's index. The form makes member 0 with the
// same makers; a new tab's code makes member i and then places it on its tab.
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/AppResources.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

using namespace EdgeLocks;

// --- Left half: one member per page of TB ------------------------------------------

QTreeWidget* MainWindow::newLB()
{
    // As in the other makers with a handler, the list is set up and added to its array before it
    // is connected, so signals sent during set-up reach no handler.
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
    place(list, filePage(), {12, 36, 371, 376}, Left | Top | Right | Bottom);
    // Column widths "15%,200%" of the list's width.
    list->setColumnWidth(0, 371 * 15 / 100);
    // Integer arithmetic gives 371 * 15 / 100 = 55 and 371 * 2 = 742. Together, 797 is wider than
    // the list's 371, so the contents column scrolls sideways.
    list->setColumnWidth(1, 371 * 2);
    // add returns the member's position in the array. The lambdas copy it, so a handler still
    // knows its member after this method has returned.
    const int index = m_LB.add(list);
    // Clearing the selection also sends this signal; LB_Change returns when no row is selected.
    connect(list, &QTreeWidget::itemSelectionChanged, this,
            [this, index] { guarded([this, index] { LB_Change(index); }); });
    connect(list->header(), &QHeaderView::sectionClicked, this,
            [this, index](int column) { guarded([this, index, column] { LB_SortColumn(index, column); }); });
    return list;
}

// Red notice for the time data loads. Its rectangle lies within the list's, and both end at x =
// 383 (211 + 172 and 12 + 371). It stays hidden until other code shows it.
QLabel* MainWindow::newWaitST()
{
    auto* label = new QLabel(QStringLiteral("===お待ちください===\nデーターを読み込み中です。"));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->setStyleSheet(QStringLiteral("color: #FF0000;"));
    place(label, filePage(), {211, 43, 172, 48}, Left | Top);
    label->hide();
    m_WaitST.add(label);
    return label;
}

// SearchBT_Action asks TB which page is shown: page 0 searches the library, a data tab its own
// data. Return in the search field clicks this button too, but only while it is the default one.
QPushButton* MainWindow::newSearchBT()
{
    auto* button = new QPushButton(QStringLiteral("Find"));
    place(button, filePage(), {78, 466, 44, 20}, Left | Bottom);
    const int index = m_SearchBT.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { SearchBT_Action(index); }); });
    return button;
}

QComboBox* MainWindow::newSearchObjectPU()
{
    auto* popup = new QComboBox;
    popup->addItems({QStringLiteral("Chapter name"), QStringLiteral("Contents")});
    popup->insertSeparator(popup->count());
    popup->setCurrentIndex(0);
    place(popup, filePage(), {124, 415, 260, 20}, Left | Right | Bottom);
    const int index = m_SearchObjectPU.add(popup);
    // Connected last because adding the first entry already moves the current index from -1 to 0.
    // The handler writes the package settings, which would otherwise happen while the popup is
    // still being built.
    connect(popup, &QComboBox::currentIndexChanged, this,
            [this, index] { guarded([this, index] { SearchObjectPU_Change(index); }); });
    return popup;
}

QLineEdit* MainWindow::newSearchTF()
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Input a string to search // ⌘F"));
    place(field, filePage(), {124, 465, 261, 22}, Left | Right | Bottom);
    const int index = m_SearchTF.add(field);
    // textChanged also reports text set by code, not only typing. SearchTF_TextChange makes the
    // Find button with the same index the default while there is text, and on a data tab drops the
    // last search result.
    connect(field, &QLineEdit::textChanged, this,
            [this, index] { guarded([this, index] { SearchTF_TextChange(index); }); });
    return field;
}

QComboBox* MainWindow::newSearchObjectPUNum()
{
    auto* popup = new QComboBox;
    popup->addItems({QStringLiteral("Book page"), QStringLiteral("Pdf page")});
    popup->insertSeparator(popup->count());
    // Unlike the popup above, this one starts on its second entry, again before the handler is
    // connected.
    popup->setCurrentIndex(1);
    place(popup, filePage(), {124, 441, 260, 20}, Left | Right | Bottom);
    const int index = m_SearchObjectPUNum.add(popup);
    connect(popup, &QComboBox::currentIndexChanged, this,
            [this, index] { guarded([this, index] { SearchObjectPUNum_Change(index); }); });
    return popup;
}

// A label has no handler but is still added to its array, so that one index means the same tab
// across the arrays.
QLabel* MainWindow::newLabel1()
{
    auto* label = new QLabel(QStringLiteral("Letter search: "));
    place(label, filePage(), {17, 415, 95, 20}, Left | Bottom);
    m_Label1.add(label);
    return label;
}

QLabel* MainWindow::newLabel2()
{
    auto* label = new QLabel(QStringLiteral("Number Search"));
    place(label, filePage(), {18, 440, 95, 20}, Left | Bottom);
    m_Label2.add(label);
    return label;
}

BevelButton* MainWindow::newShowIndexBV()
{
    auto* button = new BevelButton(nullptr, BevelButton::Kind::Toggle);
    place(button, filePage(), {13, 465, 62, 22}, Left | Bottom);
    // Disabled until other code enables it. ShowIndexBV_Action reads the button's value to choose
    // how the list is reloaded.
    button->setEnabled(false);
    const int index = m_ShowIndexBV.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { ShowIndexBV_Action(index); }); });
    return button;
}

// --- Right half: one member per tab of PDFTb ---------------------------------------

PageView* MainWindow::newPDFView()
{
    auto* view = new PageView;
    place(view, filesTab(), {393, 61, 600, 430}, Left | Top | Right | Bottom);
    view->hide();
    const int index = m_PDFView.add(view);
    // Called at once, not connected, and after add, so that the view can already be found under
    // its index.
    guarded([this, index] { PDFView_GetView(index); });
    return view;
}

// No signal is connected: eventFilter finds the field by its place in m_FindTF and passes on its
// keys. mSwitchViewMode hides the field with the canvas and shows it with the PDF view.
QLineEdit* MainWindow::newFindTF()
{
    auto* field = new QLineEdit;
    field->setPlaceholderText(QStringLiteral("Input a string and return // ⌘⇧F"));
    place(field, filesTab(), {868, 35, 120, 22}, Left | Top);
    field->hide();
    m_FindTF.add(field);
    // The key-down handler sees every key first (eventFilter).
    field->installEventFilter(this);
    return field;
}

namespace {

BevelButton* pictureButton(const QPixmap& picture)
{
    auto* button = new BevelButton;
    button->setPicture(picture);
    return button;
}

} // namespace

// PrevPageBV_Action ignores the index it receives and steps the tab in front.
BevelButton* MainWindow::newPrevPageBV()
{
    BevelButton* button = pictureButton(AppResources::GoBacksmall());
    place(button, filesTab(), {395, 35, 40, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Previous page"));
    button->hide();
    const int index = m_PrevPageBV.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { PrevPageBV_Action(index); }); });
    return button;
}

BevelButton* MainWindow::newNextPageBV()
{
    BevelButton* button = pictureButton(AppResources::GoForwardsmall());
    place(button, filesTab(), {438, 35, 40, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Next page"));
    button->hide();
    const int index = m_NextPageBV.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { NextPageBV_Action(index); }); });
    return button;
}

BevelButton* MainWindow::newLaunchBV()
{
    BevelButton* button = pictureButton(AppResources::Launch22());
    place(button, filesTab(), {612, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Open the PDF in its own program"));
    button->hide();
    const int index = m_LaunchBV.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { LaunchBV_Action(index); }); });
    return button;
}

QLineEdit* MainWindow::newPageNumTF()
{
    auto* field = new QLineEdit;
    // The field only displays: Timer2_Action writes the page counter of the tab in front into it.
    field->setReadOnly(true);
    field->setAlignment(Qt::AlignCenter);
    place(field, filesTab(), {483, 35, 90, 22}, Left | Top);
    field->hide();
    m_PageNumTF.add(field);
    return field;
}

BevelButton* MainWindow::newCameraBV()
{
    BevelButton* button = pictureButton(AppResources::camera());
    place(button, filesTab(), {646, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Capture the page"));
    button->hide();
    const int index = m_CameraBV.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { CameraBV_Action(index); }); });
    return button;
}

QCheckBox* MainWindow::newCanvasCB()
{
    auto* box = new QCheckBox(QStringLiteral("Canvas"));
    place(box, filesTab(), {688, 36, 69, 20}, Left | Top);
    box->hide();
    const int index = m_CanvasCB.add(box);
    // clicked, unlike toggled, is not sent when code calls setChecked. That matters because the
    // handler flips the view without reading the box, so an extra signal would switch it back.
    connect(box, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { CanvasCB_Action(index); }); });
    return box;
}

BevelButton* MainWindow::newPageSizeSeg()
{
    // The picture is also the state PageSizeSeg_Action tests: anything but the fill-width picture
    // counts as fit to page, so a click then chooses fit to width. mPDFtb_mLoadPDF sets the
    // picture anew from the stored settings.
    BevelButton* button = pictureButton(AppResources::cmd_FillHeight());
    place(button, filesTab(), {579, 35, 30, 22}, Left | Top);
    // A picture alone names nothing to a screen reader.
    button->setAccessibleName(QStringLiteral("Page size: fit the width or the height"));
    button->hide();
    const int index = m_PageSizeSeg.add(button);
    connect(button, &QAbstractButton::clicked, this,
            [this, index] { guarded([this, index] { PageSizeSeg_Action(index); }); });
    return button;
}

NewSmartCanvas* MainWindow::newViewCanvas()
{
    auto* canvas = new NewSmartCanvas;
    canvas->setFocusPolicy(Qt::NoFocus);
    place(canvas, filesTab(), {393, 57, 102, 72}, Left | Top | Right | Bottom);
    canvas->hide();
    canvas->setEnabled(false);
    m_ViewCanvas.add(canvas);
    return canvas;
}

// --- Events the controls pass to the window ----------------------------------------

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        // indexOf gives a negative number for an object that is not a find field, and the key then
        // takes the normal path.
        const int index = m_FindTF.indexOf(watched);
        if (index >= 0) {
            const QString key = static_cast<QKeyEvent*>(event)->text();
            // Stays false if guarded stops an error from FindTF_KeyDown, so the key still reaches
            // the field. guarded has to run the lambda before it returns, since the answer goes
            // into this local.
            bool consumed = false;
            guarded([&] { consumed = FindTF_KeyDown(index, key); });
            // true ends the event here; false lets the field handle the key as usual.
            return consumed;
        }
    }
    // Nothing is returned here, so the event still goes on to the base class.
    if (event->type() == QEvent::Enter && watched == m_FileLB)
        guarded([this] { FileLB_MouseEnter(); });
    return QMainWindow::eventFilter(watched, event);
}
