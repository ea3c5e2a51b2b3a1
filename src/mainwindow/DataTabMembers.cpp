// The controls of a tab. One maker builds each of them from its row of a
// table, exactly as the form defines tab 0's: its settings, its picture, its
// place on page 0 of TB (left half) or tab 0 of PDFTb (right half) and its
// handler, which is the tab's own. The form makes tab 0's controls so; a new
// tab makes tab i's and then moves them onto its own pages.
#include "mainwindow/DataTab.h"
#include "shell/AppContext.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "pageview/PagePane.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/AppResources.h"
#include "shell/NoticeFont.h"
#include "platform/BevelButton.h"
#include "platform/CheckBoxes.h"
#include "platform/EdgeLocks.h"
#include "platform/ListKeys.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/TextColour.h"
#include "platform/core/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

using namespace EdgeLocks;

namespace {

// The tool row's buttons start hidden: each reads its picture when first shown.
BevelButton* pictureButton(QPixmap (*readPicture)())
{
    auto* button = new BevelButton;
    button->setPicture(readPicture);
    return button;
}

QLabel* label(const QString& text)
{
    return new QLabel(text);
}

QLineEdit* field(const QString& hint)
{
    auto* control = new QLineEdit;
    control->setPlaceholderText(hint);
    return control;
}

// A search popup: its fixed rows, a separator before the book's indexes.
QComboBox* searchPopup(const QStringList& rows, int chosen)
{
    auto* popup = new QComboBox;
    popup->addItems(rows);
    popup->insertSeparator(popup->count());
    popup->setCurrentIndex(chosen);
    return popup;
}

PageListWidget* pageList()
{
    auto* list = new PageListWidget;
    list->setHeaderLabels({QStringLiteral("Page"), QStringLiteral("Contents")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    list->setSortingEnabled(false);
    ListKeys::handTabOn(list);
    list->header()->setSectionResizeMode(QHeaderView::Interactive);
    list->header()->setStretchLastSection(false);
    // Column widths "15%,200%" of the list's width.
    list->setColumnWidth(0, 371 * 15 / 100);
    list->setColumnWidth(1, 371 * 2);
    return list;
}

QLabel* waitNotice()
{
    auto* notice = new QLabel(QStringLiteral("===お待ちください===\nデーターを読み込み中です。"));
    notice->setFont(NoticeFont::bold(notice->font()));
    TextColour::set(notice, QColor(0xFF0000));
    return notice;
}

QLineEdit* pageCounter()
{
    auto* counter = new QLineEdit;
    counter->setReadOnly(true);
    counter->setAlignment(Qt::AlignCenter);
    return counter;
}

NewSmartCanvas* pageCanvas()
{
    auto* canvas = new NewSmartCanvas;
    canvas->setFocusPolicy(Qt::NoFocus);
    canvas->setEnabled(false);
    return canvas;
}

// Off and disabled on the file page; data tabs enable it.
BevelButton* indexToggle()
{
    auto* toggle = new BevelButton(nullptr, BevelButton::Kind::Toggle);
    toggle->setEnabled(false);
    return toggle;
}

// Stores a made control in its field of the tab's controls.
template <auto field>
void storeIn(DataTab::Controls& controls, QWidget* control)
{
    auto& slot = controls.*field;
    slot = static_cast<decltype(slot.data())>(control);
}

using Controls = DataTab::Controls;

} // namespace

// Every control of a tab, as the form defines tab 0's: its settings, its place
// on page 0 of TB (left half) or tab 0 of PDFTb (right half), in the window's
// coordinates, and the tab's handler of its press, pick or edit.
const QList<DataTab::MemberRow>& DataTab::memberRows()
{
    using Tab = DataTab;
    static const QList<MemberRow> rows{
        // Left half.
        {"LB", false, {12, 36, 371, 376}, Left | Top | Right | Bottom, false, nullptr, [] { return (QWidget*)pageList(); },
         &Tab::listSelectionChanged, &storeIn<&Controls::LB>},
        {"WaitST", false, {211, 43, 172, 48}, Left | Top, true, nullptr, [] { return (QWidget*)waitNotice(); }, nullptr,
         &storeIn<&Controls::WaitST>},
        {"SearchBT", false, {78, 466, 44, 20}, Left | Bottom, false, nullptr,
         [] { return (QWidget*)new QPushButton(QStringLiteral("Find")); }, &Tab::findClicked,
         &storeIn<&Controls::SearchBT>},
        {"SearchObjectPU", false, {124, 415, 260, 20}, Left | Right | Bottom, false, nullptr,
         [] { return (QWidget*)searchPopup({QStringLiteral("Chapter name"), QStringLiteral("Contents")}, 0); },
         &Tab::searchPopupChanged, &storeIn<&Controls::SearchObjectPU>},
        {"SearchTF", false, {124, 465, 261, 22}, Left | Right | Bottom, false, nullptr,
         [] { return (QWidget*)field(QStringLiteral("Input a string to search // ⌘F")); }, &Tab::searchTextChanged,
         &storeIn<&Controls::SearchTF>},
        {"SearchObjectPUNum", false, {124, 441, 260, 20}, Left | Right | Bottom, false, nullptr,
         [] { return (QWidget*)searchPopup({QStringLiteral("Book page"), QStringLiteral("Pdf page")}, 1); },
         &Tab::searchPopupChanged, &storeIn<&Controls::SearchObjectPUNum>},
        {"Label1", false, {17, 415, 95, 20}, Left | Bottom, false, nullptr,
         [] { return (QWidget*)label(QStringLiteral("Letter search: ")); }, nullptr, &storeIn<&Controls::Label1>},
        {"Label2", false, {18, 440, 95, 20}, Left | Bottom, false, nullptr,
         [] { return (QWidget*)label(QStringLiteral("Number Search")); }, nullptr, &storeIn<&Controls::Label2>},
        {"ShowIndexBV", false, {13, 465, 62, 22}, Left | Bottom, false, "Index",
         [] { return (QWidget*)indexToggle(); }, &Tab::showIndexToggled,
         &storeIn<&Controls::ShowIndexBV>},
        // Right half. A picture alone names nothing to a screen reader, nor
        // does a read-only number.
        {"PDFView", true, {393, 61, 600, 430}, Left | Top | Right | Bottom, true, nullptr,
         [] { return (QWidget*)new PageView; }, nullptr, &storeIn<&Controls::PDFView>},
        {"FindTF", true, {868, 35, 120, 22}, Left | Top, true, nullptr,
         [] { return (QWidget*)field(QStringLiteral("Input a string and return // ⌘⇧F")); }, nullptr,
         &storeIn<&Controls::FindTF>},
        {"PrevPageBV", true, {395, 35, 40, 22}, Left | Top, true, "Previous page",
         [] { return (QWidget*)pictureButton(&AppResources::GoBacksmall); }, &Tab::previousPage,
         &storeIn<&Controls::PrevPageBV>},
        {"NextPageBV", true, {438, 35, 40, 22}, Left | Top, true, "Next page",
         [] { return (QWidget*)pictureButton(&AppResources::GoForwardsmall); }, &Tab::nextPage,
         &storeIn<&Controls::NextPageBV>},
        {"LaunchBV", true, {612, 35, 30, 22}, Left | Top, true, "Open the PDF in its own program",
         [] { return (QWidget*)pictureButton(&AppResources::Launch22); }, &Tab::launchPdf,
         &storeIn<&Controls::LaunchBV>},
        {"PageNumTF", true, {483, 35, 90, 22}, Left | Top, true, "Page number", [] { return (QWidget*)pageCounter(); },
         nullptr, &storeIn<&Controls::PageNumTF>},
        {"CameraBV", true, {646, 35, 30, 22}, Left | Top, true, "Capture the page",
         [] { return (QWidget*)pictureButton(&AppResources::camera); }, &Tab::capture, &storeIn<&Controls::CameraBV>},
        {"CanvasCB", true, {688, 36, 69, 20}, Left | Top, true, nullptr,
         [] { return (QWidget*)new QCheckBox(QStringLiteral("Canvas")); }, &Tab::switchViewMode,
         &storeIn<&Controls::CanvasCB>},
        {"PageSizeSeg", true, {579, 35, 30, 22}, Left | Top, true, "Page size: fit the width or the height",
         [] { return (QWidget*)pictureButton(&AppResources::cmd_FillHeight); }, &Tab::pageSizeClicked,
         &storeIn<&Controls::PageSizeSeg>},
        {"ViewCanvas", true, {393, 57, 102, 72}, Left | Top | Right | Bottom, true, nullptr,
         [] { return (QWidget*)pageCanvas(); }, nullptr, &storeIn<&Controls::ViewCanvas>},
    };
    return rows;
}

QWidget* DataTab::makeMember(const QString& name)
{
    const QList<MemberRow>& rows = memberRows();
    const auto row = std::find_if(rows.cbegin(), rows.cend(),
                                  [&](const MemberRow& r) { return name == QLatin1String(r.name); });
    if (row == rows.cend())
        throw OutOfRangeError(QStringLiteral("A tab has no control \"%1\".").arg(name));
    QWidget* control = row->make();
    QWidget* parent = row->rightHalf ? filesTab() : filePage();
    EdgeLocks::place(control, parent, row->place, row->edges, QStringLiteral("%1(%2)").arg(name).arg(m_index),
                     m_window.content());
    if (row->startsHidden)
        control->hide();
    if (row->accessibleName)
        control->setAccessibleName(QString::fromUtf8(row->accessibleName));
    row->store(m_controls, control);
    if (row->handler)
        connectHandler(control, row->handler);
    return control;
}

void DataTab::connectHandler(QWidget* control, void (DataTab::*handler)())
{
    const auto run = [this, handler] { AppContext::guarded([this, handler] { (this->*handler)(); }); };
    if (auto* list = qobject_cast<PageListWidget*>(control)) {
        connect(list, &PageListWidget::rowSelectionChanged, this, run);
        // A click on a column's title.
        connect(list->header(), &QHeaderView::sectionClicked, this, [this](int column) {
            AppContext::guarded([this, column] { sortColumnClicked(column); });
        });
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        CheckBoxes::onChange(box, this, run);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        connect(button, &QAbstractButton::clicked, this, run);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        connect(popup, &QComboBox::currentIndexChanged, this, run);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        connect(edit, &QLineEdit::textChanged, this, run);
    }
}

// --- The two halves --------------------------------------------------------------

QList<QWidget*> DataTab::makeMembers(const QStringList& names)
{
    QList<QWidget*> made;
    for (const QString& name : names)
        made.append(makeMember(name));
    return made;
}

QList<QWidget*> DataTab::makeLeftHalf()
{
    // The form and a data tab make them in orders of their own (the order in
    // which they lie over each other); Tab follows tabOrder.
    if (m_index == 0)
        return makeMembers({"LB", "WaitST", "SearchBT", "SearchObjectPU", "SearchTF", "SearchObjectPUNum", "Label1",
                            "Label2", "ShowIndexBV"});
    return makeMembers({"LB", "SearchBT", "SearchObjectPU", "SearchTF", "WaitST", "SearchObjectPUNum", "Label1",
                        "Label2", "ShowIndexBV"});
}

QList<QWidget*> DataTab::makeRightHalf()
{
    const QList<QWidget*> members =
        m_index == 0 ? makeMembers({"PDFView", "FindTF", "PrevPageBV", "NextPageBV", "LaunchBV", "PageNumTF",
                                    "CameraBV", "CanvasCB", "PageSizeSeg", "ViewCanvas"})
                     : makeMembers({"PDFView", "NextPageBV", "PrevPageBV", "PageSizeSeg", "LaunchBV", "FindTF",
                                    "PageNumTF", "CameraBV", "CanvasCB", "ViewCanvas"});
    // The find field's key-down handler sees every key first.
    m_controls.FindTF->installEventFilter(this);
    // The view and the canvas lie one over the other; the pane shows one.
    m_pages = new PagePane(m_controls.PDFView, m_controls.ViewCanvas, m_window.content(), this);
    return members;
}

QList<QWidget*> DataTab::tabOrder(Half half) const
{
    const Controls& c = m_controls;
    if (half == Half::Left)
        return {c.LB, c.SearchObjectPU, c.SearchObjectPUNum, c.ShowIndexBV, c.SearchBT, c.SearchTF};
    return {c.PrevPageBV, c.NextPageBV, c.PageNumTF, c.PageSizeSeg, c.LaunchBV,
            c.CameraBV,   c.CanvasCB,   c.FindTF,    c.PDFView};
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
        AppContext::guarded([&] { consumed = findKeyDown(key); });
        return consumed;
    }
    return QObject::eventFilter(watched, event);
}
