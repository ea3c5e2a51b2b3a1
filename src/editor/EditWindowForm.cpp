// The editor's form: the window's settings and its controls, section by
// section, with their places in the content area and the edges they keep when
// the window is resized. Sections A to F fill the left part (x 0 to 512)
// around the page list; the page display and its view controls the right part.
#include "editor/EditWindow.h"
#include "shell/AppContext.h"

#include "shell/AppResources.h"
#include "shell/MainMenuBar.h"
#include "data/EditorPageTable.h"
#include "editor/HelpLabel.h"
#include "platform/AccessibleNames.h"
#include "platform/ElidingItemDelegate.h"
#include "platform/BevelButton.h"
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "platform/EdgeLocks.h"
#include "platform/FocusedWheel.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <limits>

using namespace EdgeLocks;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;

// Sections B to F move down with the window's bottom edge.
constexpr Edges kLower = Left | Bottom;
constexpr Edges kTopLeft = Left | Top;
constexpr Edges kTopRight = Right | Top;

QLabel* label(const QString& text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter, bool bold = false)
{
    auto* control = new QLabel(text);
    control->setAlignment(alignment);
    if (bold) {
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
    return control;
}

QLabel* boldLabel(const QString& text)
{
    return label(text, Qt::AlignLeft | Qt::AlignVCenter, true);
}

QLineEdit* field(const QString& text, const QString& hint, bool rightAligned = false)
{
    auto* control = new QLineEdit(text);
    control->setPlaceholderText(hint);
    if (rightAligned)
        control->setAlignment(Qt::AlignRight);
    return control;
}

BevelButton* bevel(const QString& caption, bool withMenu = false)
{
    auto* control = new BevelButton;
    control->setText(caption);
    if (withMenu) {
        // The rows come from the button's Open handler.
        control->setMenu(new QMenu(control));
        control->setPopupMode(QToolButton::InstantPopup);
    }
    return control;
}

// A popup holding a setting.
QComboBox* popup(const QStringList& rows, int selected)
{
    auto* control = new QComboBox;
    control->addItems(rows);
    control->setCurrentIndex(selected);
    FocusedWheel::require(control);
    return control;
}

// A popup whose rows run commands; it shows no row.
CommandPopup* commandPopup(const QStringList& rows)
{
    auto* control = new CommandPopup;
    control->addRows(rows);
    control->setCurrentIndex(-1);
    return control;
}

QFrame* line(QFrame::Shape shape)
{
    auto* control = new QFrame;
    control->setFrameShape(shape);
    control->setFrameShadow(QFrame::Sunken);
    return control;
}

HelpLabel* help(const QString& text, bool wraps = false)
{
    auto* control = new HelpLabel(text);
    control->setWordWrap(wraps);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

// A row of any length is drawn cut to its cell (the table keeps its whole
// text), and the in-place editor of a cell takes contents of any length, as
// the entry field does.
class CellDelegate : public ElidingItemDelegate {
public:
    using ElidingItemDelegate::ElidingItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = ElidingItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setMaxLength(std::numeric_limits<int>::max());
        return editor;
    }
};

QStringList specialRows()
{
    return {
        QStringLiteral("Add prefix and suffix to several pages ..."),
        QStringLiteral("Replace all within several pages ..."),
        QStringLiteral("-"),
        QStringLiteral("Copy the contents of several pages"),
        QStringLiteral("Copy the pdf page, book page and contents of several pages"),
        QStringLiteral("-"),
        QStringLiteral("Delete the contents of several pages"),
        QStringLiteral("-"),
        QStringLiteral("Add prefix and suffix to several pages ..."),
        QStringLiteral("Add prefix and suffix to several pages (with contents separated with a comma)"),
        QStringLiteral("-"),
        QStringLiteral("Export all odd page of the PDF"),
        QStringLiteral("Export all pair page of the PDF"),
        QStringLiteral("Export all the pages of the PDF"),
        QStringLiteral("Export the contents of every page as outline in the PDF"),
        QStringLiteral("-"),
        QStringLiteral("Format the first number of every item (\"0000\")"),
        QStringLiteral("-"),
        QStringLiteral("Make ZuParvelonde data"),
        QStringLiteral("Make ZuGorvanel data"),
        QStringLiteral("Make Gorvanel2 Data"),
        QStringLiteral("Make ZuParvelonde data (Without mImg)"),
        QStringLiteral("Make ZuGorvanel data (Without mImg)"),
        QStringLiteral("Make Gorvanel2 Data (Without mImg)"),
        QString(),
        QStringLiteral("-"),
        QStringLiteral("Undo"),
    };
}

} // namespace

void EditWindow::Layout()
{
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("EditWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setWindowTitle(QString());
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setMinimumSize(kWidth, kHeight);
    m_content->setMaximumSize(32000, 32000);
    m_content->resize(kWidth, kHeight);
    setCentralWidget(m_content);
    resize(kWidth, kHeight + menuBar()->sizeHint().height());
}

void EditWindow::CreateControls()
{
    // Members of the control sets are filled in by index; unused indexes stay empty.
    m_ST.resize(22);
    m_HelpST.resize(7);
    m_Sep.resize(7);
    createSectionA();
    createSectionB();
    createSectionsCDF();
    createSectionE();
    createPageDisplay();
    nameForScreenReaders();
    wireControls();
    wireEntry();
    wireRows();
    wireRange();
    wireHelpLabels();
}

void EditWindow::createSectionA()
{
    m_ST[15] = place(boldLabel(QStringLiteral("A: Data")), m_content, {8, 4, 58, 20}, kTopLeft, QStringLiteral("ST(15)"));
    m_HelpST[0] = place(help(QStringLiteral("About the data ...")), m_content, {68, 6, 115, 18}, kTopLeft, QStringLiteral("HelpST(0)"));
    m_NewDataNameTF = place(field(QString(), QStringLiteral("new data name")), m_content, {186, 3, 104, 22}, kTopLeft, QStringLiteral("NewDataNameTF"));
    m_NewDataBV = place(bevel(QStringLiteral("New ...")), m_content, {294, 3, 58, 22}, kTopLeft, QStringLiteral("NewDataBV"));
    m_NewDataBV->setEnabled(false);
    m_EditDATABV = place(bevel(QStringLiteral("Open ...")), m_content, {356, 3, 64, 22}, kTopLeft, QStringLiteral("EditDATABV"));
    m_OpenDatafolderBT = place(bevel(QStringLiteral("Folder ...")), m_content, {424, 3, 74, 22}, kTopLeft, QStringLiteral("OpenDatafolderBT"));

    // The banner, with the "Canvas" box lying over its left end.
    QLabel* banner = label(QStringLiteral("To chage the selection use ''return key or Cmd + \u2191/\u2193\"."),
                           Qt::AlignCenter, true);
    banner->setStyleSheet(QStringLiteral("color: red;"));
    m_ST[10] = place(banner, m_content, {0, 30, 492, 20}, kTopLeft, QStringLiteral("ST(10)"));
    m_SwitchModeCB = new QCheckBox(QStringLiteral("Canvas"), banner);
    m_SwitchModeCB->setObjectName(QStringLiteral("SwitchModeCB"));
    m_SwitchModeCB->setGeometry(7, 0, 70, 20);
    // The banner's text is centred in the part the box leaves free.
    banner->setContentsMargins(77, 0, 0, 0);

    m_LB = new QTableView;
    m_LB->setModel(&rows());
    m_LB->setSelectionMode(QAbstractItemView::SingleSelection);
    m_LB->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_LB->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked
                          | QAbstractItemView::EditKeyPressed);
    m_LB->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_LB->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_LB->setGridStyle(Qt::DotLine);
    m_LB->setItemDelegate(new CellDelegate(m_LB));
    m_LB->setSortingEnabled(false);
    m_LB->setDragEnabled(false);
    m_LB->verticalHeader()->hide();
    // Rows of one line each, all of one height: the list never measures its rows.
    m_LB->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_LB->verticalHeader()->setDefaultSectionSize(m_LB->fontMetrics().height() + 4);
    m_LB->horizontalHeader()->setSectionsClickable(false);
    m_LB->horizontalHeader()->setStretchLastSection(true);
    place(m_LB, m_content, {7, 53, 500, 224}, Left | Top | Bottom, QStringLiteral("LB"));
    m_LB->setColumnWidth(EditorPageTable::PdfPageColumn, 75);
    m_LB->setColumnWidth(EditorPageTable::BookPageColumn, 75);
}

void EditWindow::createSectionB()
{
    m_ST[6] = place(boldLabel(QStringLiteral("B: Edit the selected item")), m_content, {8, 286, 170, 20}, kLower, QStringLiteral("ST(6)"));
    m_CheckBox1 = place(new QCheckBox, m_content, {180, 286, 20, 20}, kLower, QStringLiteral("CheckBox1"));
    m_NextBT = place(new QPushButton(QStringLiteral("Next")), m_content, {202, 284, 50, 24}, kLower, QStringLiteral("NextBT"));
    m_NextBT->setAutoDefault(false);
    m_NextBT->setDefault(false);
    m_ContentsTF = place(field(QString(), QStringLiteral("contents")), m_content, {256, 285, 250, 22}, kLower, QStringLiteral("ContentsTF"));
    // A row's contents have no length limit: a cut field would save the cut text.
    m_ContentsTF->setMaxLength(std::numeric_limits<int>::max());

    m_AddCB = place(new QCheckBox(QStringLiteral("with next")), m_content, {8, 310, 78, 20}, kLower, QStringLiteral("AddCB"));
    m_AddTF1 = place(field(QString(), QStringLiteral("prefix")), m_content, {88, 310, 193, 22}, kLower, QStringLiteral("AddTF1"));
    m_ST[13] = place(label(QStringLiteral("+ contents +"), Qt::AlignCenter), m_content, {283, 311, 88, 20}, kLower, QStringLiteral("ST(13)"));
    m_AddTF2 = place(field(QString(), QStringLiteral("suffix")), m_content, {372, 310, 80, 22}, kLower, QStringLiteral("AddTF2"));
    m_AddBV2 = place(bevel(QStringLiteral("Add"), true), m_content, {455, 310, 52, 22}, kLower, QStringLiteral("AddBV2"));

    m_SpelleCheckCB = place(new QCheckBox(QStringLiteral("spell check")), m_content, {8, 336, 92, 20}, kLower, QStringLiteral("SpelleCheckCB"));
    m_StepTwoCB = place(new QCheckBox(QStringLiteral("2 by 2")), m_content, {100, 336, 66, 20}, kLower, QStringLiteral("StepTwoCB"));
    m_ST[19] = place(label(QStringLiteral("Check order: ")), m_content, {168, 336, 80, 20}, kLower, QStringLiteral("ST(19)"));
    m_CheckOderPU = place(popup({QStringLiteral("none"), QStringLiteral("alphabet"), QStringLiteral("number")}, 0), m_content, {248, 335, 88, 20}, kLower, QStringLiteral("CheckOderPU"));
    m_ST[16] = place(label(QStringLiteral("Auto input: "), Qt::AlignRight | Qt::AlignVCenter), m_content, {338, 336, 76, 20}, kLower, QStringLiteral("ST(16)"));
    m_PatternPU = place(commandPopup({}), m_content, {416, 335, 91, 20}, kLower, QStringLiteral("PatternPU"));

    m_HelpST[1] = place(help(QStringLiteral("About the section B ...")), m_content, {8, 358, 150, 18}, kLower, QStringLiteral("HelpST(1)"));
    m_AddBV1 = place(bevel(QStringLiteral("Add to the item"), true), m_content, {160, 356, 124, 20}, kLower, QStringLiteral("AddBV1"));
    m_Sep[4] = place(line(QFrame::HLine), m_content, {9, 379, 500, 4}, kLower, QStringLiteral("Sep(4)"));
}

void EditWindow::createSectionsCDF()
{
    // C: section numbers.
    m_ST[17] = place(boldLabel(QStringLiteral("C: Add $ num.\uFF08use aflter B\uFF09")), m_content, {8, 386, 198, 20}, kLower, QStringLiteral("ST(17)"));
    m_HelpST[2] = place(help(QStringLiteral("About C ..."), true), m_content, {208, 388, 66, 18}, kLower, QStringLiteral("HelpST(2)"));
    m_AddSectionNumCB = place(new QCheckBox(QStringLiteral("Incriment \u00A7 num:")), m_content, {8, 412, 125, 20}, kLower, QStringLiteral("AddSectionNumCB"));
    m_NumTF = place(field(QStringLiteral("1"), QStringLiteral("\u00A7 number"), true), m_content, {135, 411, 66, 22}, kLower, QStringLiteral("NumTF"));
    m_UndoNumBT = place(bevel(QStringLiteral("undo")), m_content, {204, 411, 49, 22}, kLower, QStringLiteral("UndoNumBT"));
    m_UndoNumBT->setEnabled(false);
    m_Sep[6] = place(line(QFrame::HLine), m_content, {9, 434, 250, 9}, kLower, QStringLiteral("Sep(6)"));

    // F: the list against the PDF, right of C and D.
    m_Separator1 = place(line(QFrame::VLine), m_content, {269, 386, 14, 92}, kLower, QStringLiteral("Separator1"));
    m_ST[21] = place(boldLabel(QStringLiteral("F: List rectifcation")), m_content, {285, 384, 130, 20}, kLower, QStringLiteral("ST(21)"));
    m_HelpST[6] = place(help(QStringLiteral("About F ...")), m_content, {418, 386, 85, 18}, kLower, QStringLiteral("HelpST(6)"));
    m_PDFpageST = place(label(QStringLiteral("PDF page:")), m_content, {285, 412, 116, 20}, kLower, QStringLiteral("PDFpageST"));
    m_LIstAddBV = place(bevel(QStringLiteral("Add")), m_content, {405, 411, 70, 22}, kLower, QStringLiteral("LIstAddBV"));
    m_LIstAddBV->setEnabled(false);
    m_ListPageST = place(label(QStringLiteral("List page:")), m_content, {285, 445, 116, 20}, kLower, QStringLiteral("ListPageST"));
    m_ListRemoveBV = place(bevel(QStringLiteral("Remove")), m_content, {405, 444, 70, 22}, kLower, QStringLiteral("ListRemoveBV"));
    m_ListRemoveBV->setEnabled(false);

    // D: paste.
    BevelButton* paste = bevel(QStringLiteral("D: Paste"), true);
    QFont bold = paste->font();
    bold.setBold(true);
    paste->setFont(bold);
    m_DataPasteBV = place(paste, m_content, {8, 449, 100, 22}, kLower, QStringLiteral("DataPasteBV"));
    m_HelpST[3] = place(help(QStringLiteral("About the button D ...")), m_content, {112, 452, 150, 18}, kLower, QStringLiteral("HelpST(3)"));
    m_Sep[0] = place(line(QFrame::HLine), m_content, {8, 477, 500, 4}, kLower, QStringLiteral("Sep(0)"));
}

void EditWindow::createSectionE()
{
    // Left column.
    m_ST[5] = place(boldLabel(QStringLiteral("E: Book page setting")), m_content, {8, 484, 186, 18}, kLower, QStringLiteral("ST(5)"));
    m_HelpST[4] = place(help(QStringLiteral("About the book page ..."), true), m_content, {8, 503, 92, 30}, kLower, QStringLiteral("HelpST(4)"));
    m_HelpST[5] = place(help(QStringLiteral("About the special menu ..."), true), m_content, {8, 534, 92, 42}, kLower, QStringLiteral("HelpST(5)"));
    m_JumpSelPageBV = place(bevel(QStringLiteral("Jump sel. page")), m_content, {102, 545, 94, 22}, kLower, QStringLiteral("JumpSelPageBV"));
    m_PB = place(new QProgressBar, m_content, {13, 577, 275, 20}, kLower, QStringLiteral("PB"));
    m_PB->setRange(0, 100);
    m_PB->setValue(0);

    // Middle column: the range and the Special functions.
    m_ST[0] = place(label(QStringLiteral("Start")), m_content, {200, 490, 36, 20}, kLower, QStringLiteral("ST(0)"));
    m_StartTF = place(field(QString(), QString(), true), m_content, {237, 489, 60, 22}, kLower, QStringLiteral("StartTF"));
    m_StartBV = place(bevel(QStringLiteral("Sel.")), m_content, {300, 489, 40, 22}, kLower, QStringLiteral("StartBV"));
    m_FirstItemBT = place(bevel(QStringLiteral("1st")), m_content, {343, 489, 40, 22}, kLower, QStringLiteral("FirstItemBT"));
    m_ST[1] = place(label(QStringLiteral("End")), m_content, {200, 520, 36, 20}, kLower, QStringLiteral("ST(1)"));
    m_EndTF = place(field(QString(), QString(), true), m_content, {237, 519, 60, 22}, kLower, QStringLiteral("EndTF"));
    m_EndBV = place(bevel(QStringLiteral("Sel.")), m_content, {300, 519, 40, 22}, kLower, QStringLiteral("EndBV"));
    m_LastItemBT = place(bevel(QStringLiteral("last")), m_content, {343, 519, 40, 22}, kLower, QStringLiteral("LastItemBT"));
    m_ST[14] = place(label(QStringLiteral("Special")), m_content, {200, 549, 46, 20}, kLower, QStringLiteral("ST(14)"));
    m_SpecialFuncPU =
        place(commandPopup(specialRows()), m_content, {247, 548, 146, 22}, kLower, QStringLiteral("SpecialFuncPU"));
    m_PdfPageBT = place(new QPushButton(QStringLiteral("Write")), m_content, {300, 575, 80, 24}, kLower, QStringLiteral("PdfPageBT"));
    m_PdfPageBT->setAutoDefault(false);

    // Right column: the numbering's settings.
    m_ST[20] = place(label(QStringLiteral("vol.")), m_content, {398, 490, 36, 20}, kLower, QStringLiteral("ST(20)"));
    m_VolNumPU = place(popup({}, -1), m_content, {436, 489, 70, 22}, kLower, QStringLiteral("VolNumPU"));
    VolNumPU_Open();
    m_ST[7] = place(label(QStringLiteral("init.")), m_content, {398, 520, 25, 20}, kLower, QStringLiteral("ST(7)"));
    m_InitialValueTF = place(field(QStringLiteral("1"), QStringLiteral("\u958B\u59CB\u5024\u3092\u5165\u529B"), true), m_content, {425, 519, 82, 22}, kLower, QStringLiteral("InitialValueTF"));
    m_ST[2] = place(label(QStringLiteral("form")), m_content, {398, 549, 36, 20}, kLower, QStringLiteral("ST(2)"));
    m_ChifferPU = place(popup({QStringLiteral("Arabic"), QStringLiteral("Roman"), QStringLiteral("Remove")}, 0), m_content, {436, 548, 70, 22}, kLower, QStringLiteral("ChifferPU"));
    m_ST[3] = place(label(QStringLiteral("Interv.")), m_content, {390, 576, 44, 20}, kLower, QStringLiteral("ST(3)"));
    m_StepPU = place(popup({QStringLiteral("normal"), QStringLiteral("2 facing page")}, 0), m_content, {436, 575, 70, 22}, kLower, QStringLiteral("StepPU"));
}

void EditWindow::createPageDisplay()
{
    m_PDFView = place(new PageView, m_content, {513, 32, 484, 567}, Left | Top | Right | Bottom, QStringLiteral("PDFView"));
    // The hint takes two lines between "Close" and the ratio, which leave it
    // too little room for one.
    QLabel* hint = label(QStringLiteral(" Swipe to change the pdf size."), Qt::AlignRight | Qt::AlignVCenter, true);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    hint->setWordWrap(true);
    m_Label1 = place(hint, m_content, {597, 1, 147, 30}, kTopRight, QStringLiteral("Label1"));
    QLabel* ratio = label(QStringLiteral("100 %"), Qt::AlignRight | Qt::AlignVCenter);
    ratio->setStyleSheet(QStringLiteral("color: red;"));
    m_RatioST = place(ratio, m_content, {746, 5, 48, 20}, kTopRight, QStringLiteral("RatioST"));

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(500);
    m_Timer1->start();

    auto* segments = new SegmentedControl;
    segments->addSegment(AppResources::cmd_FillHeight(), 33);
    segments->addSegment(AppResources::cmd_FillWidth(), 33);
    segments->setSelectedSegment(0);
    m_PageSizeSeg = place(segments, m_content, {799, 4, segments->width(), segments->height()}, kTopRight, QStringLiteral("PageSizeSeg"));
    m_ReloardBV = place(bevel(QStringLiteral("Reloard")), m_content, {873, 3, 60, 22}, kTopRight, QStringLiteral("ReloardBV"));
    m_LaunchBV = place(bevel(QStringLiteral("Launch")), m_content, {935, 3, 60, 22}, kTopRight, QStringLiteral("LaunchBV"));
    // Both act on the open data's PDF: with none they wait.
    m_ReloardBV->setEnabled(false);
    m_LaunchBV->setEnabled(false);

    // Read for its value only, never seen: it lies beyond the window's right edge.
    m_AntiAliasCB = place(new QCheckBox(QStringLiteral("antialias")), m_content, {1052, 135, 90, 20}, kTopLeft, QStringLiteral("AntiAliasCB"));
    m_AntiAliasCB->hide();
    m_Sep[2] = place(line(QFrame::HLine), m_content, {7, -150, 500, 4}, kLower, QStringLiteral("Sep(2)"));
    m_PushButton1 = place(new QPushButton(QStringLiteral("Close")), m_content, {513, 3, 80, 20}, kTopLeft, QStringLiteral("PushButton1"));
    m_PushButton1->setAutoDefault(false);
    // The canvas waits beyond the right edge, hidden, until "Canvas" gives it
    // the PDF view's place.
    m_ViewCanvas = place(new NewSmartCanvas, m_content, {1144, 109, 0, 0}, Left | Top | Right | Bottom, QStringLiteral("ViewCanvas"));
    m_ViewCanvas->hide();
    m_ViewCanvas->setEnabled(false);
    m_ViewCanvas->setFocusPolicy(Qt::NoFocus);
    m_pages = new PagePane(m_PDFView, m_ViewCanvas, m_content, this);
}

void EditWindow::nameForScreenReaders()
{
    for (QLineEdit* field : {m_NewDataNameTF, m_ContentsTF, m_AddTF1, m_AddTF2, m_NumTF})
        AccessibleNames::byHint(field);
    m_LB->setAccessibleName(QStringLiteral("Pages"));
    m_PDFView->setAccessibleName(QStringLiteral("PDF"));
    m_CheckBox1->setAccessibleName(QStringLiteral("Return presses Next"));
    AccessibleNames::byLabel(m_CheckOderPU, m_ST[19]);
    AccessibleNames::byLabel(m_PatternPU, m_ST[16]);
    AccessibleNames::byLabel(m_StartTF, m_ST[0]);
    AccessibleNames::byLabel(m_EndTF, m_ST[1]);
    AccessibleNames::byLabel(m_SpecialFuncPU, m_ST[14]);
    AccessibleNames::byLabel(m_VolNumPU, m_ST[20]);
    AccessibleNames::byLabel(m_InitialValueTF, m_ST[7]);
    AccessibleNames::byLabel(m_ChifferPU, m_ST[2]);
    AccessibleNames::byLabel(m_StepPU, m_ST[3]);
    // The segments show pictures only.
    m_PageSizeSeg->segment(0)->setAccessibleName(QStringLiteral("Fit the page"));
    m_PageSizeSeg->segment(1)->setAccessibleName(QStringLiteral("Fit the width"));
}

void EditWindow::wireControls()
{
    connect(m_LB->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { AppContext::guarded([this] { LB_Change(); }); });
    connect(m_ContentsTF, &QLineEdit::textChanged, this, [this] { AppContext::guarded([this] { ContentsTF_TextChange(); }); });
    connect(m_NewDataBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { NewDataBV_Action(); }); });
    connect(m_EditDATABV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { EditDATABV_Action(); }); });
    connect(m_NewDataNameTF, &QLineEdit::textChanged, this,
            [this] { AppContext::guarded([this] { NewDataNameTF_TextChange(); }); });
    connect(m_OpenDatafolderBT, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { OpenDatafolderBT_Action(); }); });
    connect(m_SwitchModeCB, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { SwitchModeCB_Action(); }); });
    connect(m_ReloardBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { ReloardBV_Action(); }); });
    connect(m_LaunchBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LaunchBV_Action(); }); });
    connect(m_Timer1, &QTimer::timeout, this, [this] { AppContext::guarded([this] { Timer1_Action(); }); });
    connect(m_PageSizeSeg, &SegmentedControl::segmentPressed, this,
            [this](int segment) { AppContext::guarded([this, segment] { PageSizeSeg_Action(segment); }); });
    connect(m_PushButton1, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { PushButton1_Action(); }); });
}
