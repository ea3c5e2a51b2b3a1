// The editor's form: the window's settings and its controls, section by
// section, with their places in the content area and the edges they keep when
// the window is resized. Sections A to F fill the left part (x 0 to 512)
// around the page list; the page display and its view controls the right part.
#include "editor/EditWindow.h"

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
constexpr int kLower = Left | Bottom;
constexpr int kTopLeft = Left | Top;
constexpr int kTopRight = Right | Top;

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

template <class Control>
Control* EditWindow::place(Control* control, const QString& name, const QRect& rect, int edges)
{
    control->setObjectName(name);
    control->setParent(m_content);
    control->setGeometry(rect);
    control->show();
    lock(control, Edges(edges));
    return control;
}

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
    m_ST[15] = place(boldLabel(QStringLiteral("A: Data")), QStringLiteral("ST(15)"), {8, 4, 58, 20}, kTopLeft);
    m_HelpST[0] = place(help(QStringLiteral("About the data ...")), QStringLiteral("HelpST(0)"),
                        {68, 6, 115, 18}, kTopLeft);
    m_NewDataNameTF = place(field(QString(), QStringLiteral("new data name")), QStringLiteral("NewDataNameTF"),
                            {186, 3, 104, 22}, kTopLeft);
    m_NewDataBV = place(bevel(QStringLiteral("New ...")), QStringLiteral("NewDataBV"), {294, 3, 58, 22}, kTopLeft);
    m_NewDataBV->setEnabled(false);
    m_EditDATABV = place(bevel(QStringLiteral("Open ...")), QStringLiteral("EditDATABV"), {356, 3, 64, 22},
                         kTopLeft);
    m_OpenDatafolderBT = place(bevel(QStringLiteral("Folder ...")), QStringLiteral("OpenDatafolderBT"),
                               {424, 3, 74, 22}, kTopLeft);

    // The banner, with the "Canvas" box lying over its left end.
    QLabel* banner = label(QStringLiteral("To chage the selection use ''return key or Cmd + \u2191/\u2193\"."),
                           Qt::AlignCenter, true);
    banner->setStyleSheet(QStringLiteral("color: red;"));
    m_ST[10] = place(banner, QStringLiteral("ST(10)"), {0, 30, 492, 20}, kTopLeft);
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
    place(m_LB, QStringLiteral("LB"), {7, 53, 500, 224}, Left | Top | Bottom);
    m_LB->setColumnWidth(EditorPageTable::PdfPageColumn, 75);
    m_LB->setColumnWidth(EditorPageTable::BookPageColumn, 75);
}

void EditWindow::createSectionB()
{
    m_ST[6] = place(boldLabel(QStringLiteral("B: Edit the selected item")), QStringLiteral("ST(6)"),
                    {8, 286, 170, 20}, kLower);
    m_CheckBox1 = place(new QCheckBox, QStringLiteral("CheckBox1"), {180, 286, 20, 20}, kLower);
    m_NextBT = place(new QPushButton(QStringLiteral("Next")), QStringLiteral("NextBT"), {202, 284, 50, 24}, kLower);
    m_NextBT->setAutoDefault(false);
    m_NextBT->setDefault(false);
    m_ContentsTF = place(field(QString(), QStringLiteral("contents")), QStringLiteral("ContentsTF"),
                         {256, 285, 250, 22}, kLower);
    // A row's contents have no length limit: a cut field would save the cut text.
    m_ContentsTF->setMaxLength(std::numeric_limits<int>::max());

    m_AddCB = place(new QCheckBox(QStringLiteral("with next")), QStringLiteral("AddCB"), {8, 310, 78, 20}, kLower);
    m_AddTF1 = place(field(QString(), QStringLiteral("prefix")), QStringLiteral("AddTF1"), {88, 310, 193, 22}, kLower);
    m_ST[13] = place(label(QStringLiteral("+ contents +"), Qt::AlignCenter), QStringLiteral("ST(13)"),
                     {283, 311, 88, 20}, kLower);
    m_AddTF2 = place(field(QString(), QStringLiteral("suffix")), QStringLiteral("AddTF2"), {372, 310, 80, 22}, kLower);
    m_AddBV2 = place(bevel(QStringLiteral("Add"), true), QStringLiteral("AddBV2"), {455, 310, 52, 22}, kLower);

    m_SpelleCheckCB = place(new QCheckBox(QStringLiteral("spell check")), QStringLiteral("SpelleCheckCB"),
                            {8, 336, 92, 20}, kLower);
    m_StepTwoCB = place(new QCheckBox(QStringLiteral("2 by 2")), QStringLiteral("StepTwoCB"), {100, 336, 66, 20},
                        kLower);
    m_ST[19] = place(label(QStringLiteral("Check order: ")), QStringLiteral("ST(19)"), {168, 336, 80, 20}, kLower);
    m_CheckOderPU = place(popup({QStringLiteral("none"), QStringLiteral("alphabet"), QStringLiteral("number")}, 0),
                          QStringLiteral("CheckOderPU"), {248, 335, 88, 20}, kLower);
    m_ST[16] = place(label(QStringLiteral("Auto input: "), Qt::AlignRight | Qt::AlignVCenter),
                     QStringLiteral("ST(16)"), {338, 336, 76, 20}, kLower);
    m_PatternPU = place(commandPopup({}), QStringLiteral("PatternPU"), {416, 335, 91, 20}, kLower);

    m_HelpST[1] = place(help(QStringLiteral("About the section B ...")), QStringLiteral("HelpST(1)"),
                        {8, 358, 150, 18}, kLower);
    m_AddBV1 = place(bevel(QStringLiteral("Add to the item"), true), QStringLiteral("AddBV1"), {160, 356, 124, 20},
                     kLower);
    m_Sep[4] = place(line(QFrame::HLine), QStringLiteral("Sep(4)"), {9, 379, 500, 4}, kLower);
}

void EditWindow::createSectionsCDF()
{
    // C: section numbers.
    m_ST[17] = place(boldLabel(QStringLiteral("C: Add $ num.\uFF08use aflter B\uFF09")), QStringLiteral("ST(17)"),
                     {8, 386, 198, 20}, kLower);
    m_HelpST[2] = place(help(QStringLiteral("About C ..."), true), QStringLiteral("HelpST(2)"), {208, 388, 66, 18},
                        kLower);
    m_AddSectionNumCB = place(new QCheckBox(QStringLiteral("Incriment \u00A7 num:")), QStringLiteral("AddSectionNumCB"),
                              {8, 412, 125, 20}, kLower);
    m_NumTF = place(field(QStringLiteral("1"), QStringLiteral("\u00A7 number"), true), QStringLiteral("NumTF"),
                    {135, 411, 66, 22}, kLower);
    m_UndoNumBT = place(bevel(QStringLiteral("undo")), QStringLiteral("UndoNumBT"), {204, 411, 49, 22}, kLower);
    m_UndoNumBT->setEnabled(false);
    m_Sep[6] = place(line(QFrame::HLine), QStringLiteral("Sep(6)"), {9, 434, 250, 9}, kLower);

    // F: the list against the PDF, right of C and D.
    m_Separator1 = place(line(QFrame::VLine), QStringLiteral("Separator1"), {269, 386, 14, 92}, kLower);
    m_ST[21] = place(boldLabel(QStringLiteral("F: List rectifcation")), QStringLiteral("ST(21)"), {285, 384, 130, 20},
                     kLower);
    m_HelpST[6] = place(help(QStringLiteral("About F ...")), QStringLiteral("HelpST(6)"), {418, 386, 85, 18}, kLower);
    m_PDFpageST = place(label(QStringLiteral("PDF page:")), QStringLiteral("PDFpageST"), {285, 412, 116, 20}, kLower);
    m_LIstAddBV = place(bevel(QStringLiteral("Add")), QStringLiteral("LIstAddBV"), {405, 411, 70, 22}, kLower);
    m_LIstAddBV->setEnabled(false);
    m_ListPageST = place(label(QStringLiteral("List page:")), QStringLiteral("ListPageST"), {285, 445, 116, 20},
                         kLower);
    m_ListRemoveBV = place(bevel(QStringLiteral("Remove")), QStringLiteral("ListRemoveBV"), {405, 444, 70, 22},
                           kLower);
    m_ListRemoveBV->setEnabled(false);

    // D: paste.
    BevelButton* paste = bevel(QStringLiteral("D: Paste"), true);
    QFont bold = paste->font();
    bold.setBold(true);
    paste->setFont(bold);
    m_DataPasteBV = place(paste, QStringLiteral("DataPasteBV"), {8, 449, 100, 22}, kLower);
    m_HelpST[3] = place(help(QStringLiteral("About the button D ...")), QStringLiteral("HelpST(3)"),
                        {112, 452, 150, 18}, kLower);
    m_Sep[0] = place(line(QFrame::HLine), QStringLiteral("Sep(0)"), {8, 477, 500, 4}, kLower);
}

void EditWindow::createSectionE()
{
    // Left column.
    m_ST[5] = place(boldLabel(QStringLiteral("E: Book page setting")), QStringLiteral("ST(5)"), {8, 484, 186, 18},
                    kLower);
    m_HelpST[4] = place(help(QStringLiteral("About the book page ..."), true), QStringLiteral("HelpST(4)"),
                        {8, 503, 92, 30}, kLower);
    m_HelpST[5] = place(help(QStringLiteral("About the special menu ..."), true), QStringLiteral("HelpST(5)"),
                        {8, 534, 92, 42}, kLower);
    m_JumpSelPageBV = place(bevel(QStringLiteral("Jump sel. page")), QStringLiteral("JumpSelPageBV"),
                            {102, 545, 94, 22}, kLower);
    m_PB = place(new QProgressBar, QStringLiteral("PB"), {13, 577, 275, 20}, kLower);
    m_PB->setRange(0, 100);
    m_PB->setValue(0);

    // Middle column: the range and the Special functions.
    m_ST[0] = place(label(QStringLiteral("Start")), QStringLiteral("ST(0)"), {200, 490, 36, 20}, kLower);
    m_StartTF = place(field(QString(), QString(), true), QStringLiteral("StartTF"), {237, 489, 60, 22}, kLower);
    m_StartBV = place(bevel(QStringLiteral("Sel.")), QStringLiteral("StartBV"), {300, 489, 40, 22}, kLower);
    m_FirstItemBT = place(bevel(QStringLiteral("1st")), QStringLiteral("FirstItemBT"), {343, 489, 40, 22}, kLower);
    m_ST[1] = place(label(QStringLiteral("End")), QStringLiteral("ST(1)"), {200, 520, 36, 20}, kLower);
    m_EndTF = place(field(QString(), QString(), true), QStringLiteral("EndTF"), {237, 519, 60, 22}, kLower);
    m_EndBV = place(bevel(QStringLiteral("Sel.")), QStringLiteral("EndBV"), {300, 519, 40, 22}, kLower);
    m_LastItemBT = place(bevel(QStringLiteral("last")), QStringLiteral("LastItemBT"), {343, 519, 40, 22}, kLower);
    m_ST[14] = place(label(QStringLiteral("Special")), QStringLiteral("ST(14)"), {200, 549, 46, 20}, kLower);
    m_SpecialFuncPU =
        place(commandPopup(specialRows()), QStringLiteral("SpecialFuncPU"), {247, 548, 146, 22}, kLower);
    m_PdfPageBT = place(new QPushButton(QStringLiteral("Write")), QStringLiteral("PdfPageBT"), {300, 575, 80, 24},
                        kLower);
    m_PdfPageBT->setAutoDefault(false);

    // Right column: the numbering's settings.
    m_ST[20] = place(label(QStringLiteral("vol.")), QStringLiteral("ST(20)"), {398, 490, 36, 20}, kLower);
    m_VolNumPU = place(popup({}, -1), QStringLiteral("VolNumPU"), {436, 489, 70, 22}, kLower);
    VolNumPU_Open();
    m_ST[7] = place(label(QStringLiteral("init.")), QStringLiteral("ST(7)"), {398, 520, 25, 20}, kLower);
    m_InitialValueTF = place(field(QStringLiteral("1"), QStringLiteral("\u958B\u59CB\u5024\u3092\u5165\u529B"), true),
                             QStringLiteral("InitialValueTF"), {425, 519, 82, 22}, kLower);
    m_ST[2] = place(label(QStringLiteral("form")), QStringLiteral("ST(2)"), {398, 549, 36, 20}, kLower);
    m_ChifferPU = place(popup({QStringLiteral("Arabic"), QStringLiteral("Roman"), QStringLiteral("Remove")}, 0),
                        QStringLiteral("ChifferPU"), {436, 548, 70, 22}, kLower);
    m_ST[3] = place(label(QStringLiteral("Interv.")), QStringLiteral("ST(3)"), {390, 576, 44, 20}, kLower);
    m_StepPU = place(popup({QStringLiteral("normal"), QStringLiteral("2 facing page")}, 0), QStringLiteral("StepPU"),
                     {436, 575, 70, 22}, kLower);
}

void EditWindow::createPageDisplay()
{
    m_PDFView = place(new PageView, QStringLiteral("PDFView"), {513, 32, 484, 567}, Left | Top | Right | Bottom);
    // The hint takes two lines between "Close" and the ratio, which leave it
    // too little room for one.
    QLabel* hint = label(QStringLiteral(" Swipe to change the pdf size."), Qt::AlignRight | Qt::AlignVCenter, true);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    hint->setWordWrap(true);
    m_Label1 = place(hint, QStringLiteral("Label1"), {597, 1, 147, 30}, kTopRight);
    QLabel* ratio = label(QStringLiteral("100 %"), Qt::AlignRight | Qt::AlignVCenter);
    ratio->setStyleSheet(QStringLiteral("color: red;"));
    m_RatioST = place(ratio, QStringLiteral("RatioST"), {746, 5, 48, 20}, kTopRight);

    m_Timer1 = new QTimer(this);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(500);
    m_Timer1->start();

    auto* segments = new SegmentedControl;
    segments->addSegment(AppResources::cmd_FillHeight(), 33);
    segments->addSegment(AppResources::cmd_FillWidth(), 33);
    segments->setSelectedSegment(0);
    m_PageSizeSeg = place(segments, QStringLiteral("PageSizeSeg"), {799, 4, segments->width(), segments->height()},
                          kTopRight);
    m_ReloardBV = place(bevel(QStringLiteral("Reloard")), QStringLiteral("ReloardBV"), {873, 3, 60, 22}, kTopRight);
    m_LaunchBV = place(bevel(QStringLiteral("Launch")), QStringLiteral("LaunchBV"), {935, 3, 60, 22}, kTopRight);
    // Both act on the open data's PDF: with none they wait.
    m_ReloardBV->setEnabled(false);
    m_LaunchBV->setEnabled(false);

    // Read for its value only, never seen: it lies beyond the window's right edge.
    m_AntiAliasCB = place(new QCheckBox(QStringLiteral("antialias")), QStringLiteral("AntiAliasCB"),
                          {1052, 135, 90, 20}, kTopLeft);
    m_AntiAliasCB->hide();
    m_Sep[2] = place(line(QFrame::HLine), QStringLiteral("Sep(2)"), {7, -150, 500, 4}, kLower);
    m_PushButton1 = place(new QPushButton(QStringLiteral("Close")), QStringLiteral("PushButton1"), {513, 3, 80, 20},
                          kTopLeft);
    m_PushButton1->setAutoDefault(false);
    // The canvas waits beyond the right edge, hidden, until "Canvas" gives it
    // the PDF view's place.
    m_ViewCanvas = place(new NewSmartCanvas, QStringLiteral("ViewCanvas"), {1144, 109, 0, 0},
                         Left | Top | Right | Bottom);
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
            [this] { guarded([this] { LB_Change(); }); });
    connect(m_ContentsTF, &QLineEdit::textChanged, this, [this] { guarded([this] { ContentsTF_TextChange(); }); });
    connect(m_NewDataBV, &QAbstractButton::clicked, this, [this] { guarded([this] { NewDataBV_Action(); }); });
    connect(m_EditDATABV, &QAbstractButton::clicked, this, [this] { guarded([this] { EditDATABV_Action(); }); });
    connect(m_NewDataNameTF, &QLineEdit::textChanged, this,
            [this] { guarded([this] { NewDataNameTF_TextChange(); }); });
    connect(m_OpenDatafolderBT, &QAbstractButton::clicked, this,
            [this] { guarded([this] { OpenDatafolderBT_Action(); }); });
    connect(m_SwitchModeCB, &QAbstractButton::clicked, this, [this] { guarded([this] { SwitchModeCB_Action(); }); });
    connect(m_ReloardBV, &QAbstractButton::clicked, this, [this] { guarded([this] { ReloardBV_Action(); }); });
    connect(m_LaunchBV, &QAbstractButton::clicked, this, [this] { guarded([this] { LaunchBV_Action(); }); });
    connect(m_Timer1, &QTimer::timeout, this, [this] { guarded([this] { Timer1_Action(); }); });
    connect(m_PageSizeSeg, &SegmentedControl::segmentPressed, this,
            [this](int segment) { guarded([this, segment] { PageSizeSeg_Action(segment); }); });
    connect(m_PushButton1, &QAbstractButton::clicked, this, [this] { guarded([this] { PushButton1_Action(); }); });
}
