// The editor's form: the window's settings and its controls, section by
// section, with their places in the content area and the edges they keep when
// the window is resized. Sections A to F fill the left part (x 0 to 512)
// around the page list; the page display and its view controls the right part.
#include "editor/EditWindow.h"
#include "editor/EditorControls.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"
#include "shell/AppContext.h"

#include "shell/AppResources.h"
#include "shell/FormWindow.h"
#include "data/EditorPageTable.h"
#include "editor/HelpLabel.h"
#include "platform/AccessibleNames.h"
#include "platform/ElidingItemDelegate.h"
#include "platform/BevelButton.h"
#include "platform/CheckBoxes.h"
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "platform/EdgeLocks.h"
#include "platform/FocusedWheel.h"
#include "platform/ListKeys.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

#include <limits>

using namespace EdgeLocks;
using namespace EditorControls;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
// HelpST(0) to HelpST(6).
constexpr int kHelpLabels = 7;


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


} // namespace

void EditWindow::Layout()
{
    m_content = FormWindow::setUp(*this, QStringLiteral("EditWindow"),
                                  Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                      | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint
                                      | Qt::WindowMaximizeButtonHint,
                                  QString(), {kWidth, kHeight});
}

void EditWindow::CreateControls()
{
    // The sections are made in the order of the form, which is the order in
    // which their controls lie over each other and take the keyboard focus.
    m_data = new EditorDataSection(*this);
    createList();
    m_entry = new EditorEntrySection(*this);
    m_rowsSection = new EditorRowsSection(*this);
    m_range = new EditorRangeSection(*this);
    // Close, at the left end of the right half's top row: the first control
    // that Tab reaches there.
    place(line(QFrame::HLine), m_content, {7, -150, 500, 4}, kLower, QStringLiteral("Sep(2)"));
    m_PushButton1 = place(new QPushButton(QStringLiteral("Close")), m_content, {513, 3, 80, 20}, kTopLeft,
                          QStringLiteral("PushButton1"));
    m_PushButton1->setAutoDefault(false);
    m_page = new EditorPageSection(*this);

    connect(m_LB->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { AppContext::guarded([this] { LB_Change(); }); });
    CheckBoxes::onChange(m_SwitchModeCB, this, [this] { AppContext::guarded([this] { SwitchModeCB_Action(); }); });
    connect(m_PushButton1, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { PushButton1_Action(); }); });
    m_data->wire();
    m_entry->wire();
    m_rowsSection->wire();
    m_range->wire();
    m_page->wire();
    // Every help label, whichever section made it, shows its text in the help window.
    for (int index = 0; index < kHelpLabels; ++index) {
        if (auto* label = m_content->findChild<HelpLabel*>(QStringLiteral("HelpST(%1)").arg(index)))
            connect(label, &HelpLabel::mouseUp, this, [this, index](int x, int y) {
                AppContext::guarded([this, index, x, y] { HelpST_MouseUp(index, x, y); });
            });
    }
}

void EditWindow::createList()
{
    // The banner, with the "Canvas" box lying over its left end.
    QLabel* banner = label(QStringLiteral("To chage the selection use ''return key or Cmd + \u2191/\u2193\"."),
                           Qt::AlignCenter, true);
    banner->setStyleSheet(QStringLiteral("color: red;"));
    place(banner, m_content, {0, 30, 492, 20}, kTopLeft, QStringLiteral("ST(10)"));
    m_SwitchModeCB = new QCheckBox(QStringLiteral("Canvas"), banner);
    m_SwitchModeCB->setObjectName(QStringLiteral("SwitchModeCB"));
    m_SwitchModeCB->setGeometry(7, 0, 70, 20);
    // The banner's text is centred in the part the box leaves free.
    banner->setContentsMargins(77, 0, 0, 0);

    m_LB = new QTableView;
    m_LB->setModel(&pageTable());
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
    m_LB->setAccessibleName(QStringLiteral("Pages"));
    ListKeys::handTabOn(m_LB);
}
