// The package manager's form: the list, its count and status labels, the five
// operation buttons with their explanations, and the Close button.
#include "packages/PkgManagerWin.h"

#include "shell/AppContext.h"
#include "shell/MainMenuBar.h"
#include "data/PackageTable.h"
#include "platform/EdgeLocks.h"
#include "platform/ListKeys.h"
#include "platform/TextColour.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableView>

namespace {

// The rectangles in this form are measured in a content area of this size: the list ends at x 20 +
// 909 = 929 of 942, the Close button at y 854 + 20 = 874 of 878.
constexpr int kWidth = 942;
constexpr int kHeight = 878;

using EdgeLocks::Bottom;
using EdgeLocks::Left;
using EdgeLocks::Right;
using EdgeLocks::Top;

const char* const kBlue = "#0000FF";

// Both rectangles are in the content widget's coordinates; the text is read as UTF-8 when its
// label is made.
struct Operation {
    QRect button;
    QRect label;
    const char* text;
};

// The order is binding: an element's position is the index its button hands to OKBT_Action, which
// runs the OK_ method of that number. An element added here without a method there gives a button
// that does nothing, since OKBT_Action ignores an index beyond its own table.
const Operation kOperations[] = {
    {{20, 653, 64, 20}, {96, 653, 369, 60},
     "Find original files in the selected folder to relink them to broken aliases. / "
     "指定したフォルダから、壊れたエイリアスのオリジナルを探し出し、再リンクする。"},
    {{499, 653, 64, 20}, {575, 651, 353, 55},
     "Replace the alias of selected items with the copy of their original file. / "
     "選択項目のエイリアスをコピーに置き換える。"},
    {{499, 707, 64, 20}, {576, 703, 348, 53},
     "Replace the copies of selected items with alias of the original file. / "
     "選択項目のコピーをエイリアスで置き換える。"},
    {{499, 752, 64, 20}, {568, 750, 364, 80},
     "Give the alias of a pdf file to the selected pkg which have no pdf file or an unlinked alias. / "
     "選択項目中pdfファイルが欠損または破損したパッケージにpdfファイルのエイリアスを与える。"},
    {{499, 812, 64, 20}, {575, 812, 348, 80},
     "Remove the alias of a pdf file to the selected pkg. / "
     "選択されtパッケージのpdfファイルのエイリアス・コピーを削除する。"},
};

// Goes with the first operation only, relinking by file name, and stands below that operation's
// explanation.
const char* const kNote =
    "NB: All the items of the list which have the unlinked alias will be the object of this procedure. "
    "The file which has the same name of an alias will be considered as the original of the alias.\n"
    "注意：リスト内の壊れたエイリアスを持つすべての項目に適用される。"
    "エイリアスと同名のファイルを指定フォルダから探し出し、エイリアスのオリジナルとして設定する。\n";

} // namespace

// Runs once, from the constructor, and must come before LB_Open: MakeList writes to the table and
// the count label made here.
void PkgManagerWin::CreateControls()
{
    // It names no menu bar of its own, so it shows the shared one.
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("PkgManagerWin"));
    // Closing deletes the window with its rows and controls instead of hiding it, so a pointer to
    // the manager must not be used after a close.
    setAttribute(Qt::WA_DeleteOnClose);
    // CustomizeWindowHint drops the default title bar buttons, leaving those named here: close and
    // minimize, no maximize.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowTitle(QStringLiteral("Pkg Data Manager Windpw"));
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->resize(kWidth, kHeight);
    setCentralWidget(m_content);
    setMinimumSize(64, 64);
    resize(kWidth, kHeight);

    m_packages = new PackageTable(this);
    m_LB = new QTableView(m_content);
    m_LB->setObjectName(QStringLiteral("LB"));
    // A screen reader would call it only "table".
    m_LB->setAccessibleName(QStringLiteral("Packages"));
    // Setting the model also gives the view the selection model that isRowSelected and
    // GetListSelection ask, and the header the columns whose widths are set below.
    m_LB->setModel(m_packages);
    ListKeys::handTabOn(m_LB);
    m_LB->verticalHeader()->hide();
    m_LB->setShowGrid(true);
    // isRowSelected counts a row only when all of it is selected, so a click has to select whole
    // rows, not single cells.
    m_LB->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_LB->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_LB->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_LB->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_LB->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_LB->horizontalHeader()->setStretchLastSection(true);
    constexpr int listWidth = 909;
    // Whole-number percentages of the list width: 909 * 25 / 100 = 227 and 909 * 15 / 100 = 136.
    // Together the four take 726 of 909; the header stretches its last column over what is left.
    const int percents[] = {25, 15, 15, 25};
    for (int column = 0; column < 4; ++column)
        m_LB->setColumnWidth(column, listWidth * percents[column] / 100);
    EdgeLocks::place(m_LB, m_content, {20, 28, 909, 611}, Left | Top | Right | Bottom);

    addLabel(QStringLiteral("ST"), QStringLiteral("Pkg Data count/Pkg データ数: "), {25, 0, 191, 20}, Left | Top, kBlue);
    m_DataCountST = addLabel(QStringLiteral("DataCountST"), QString(), {221, 0, 95, 20}, Left | Top, kBlue);
    m_DataCountST->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_StatusST = addLabel(QStringLiteral("StatusST"), QString(), {328, 1, 594, 20}, Left | Top | Right, "#008040");

    for (int i = 0; i < int(std::size(kOperations)); ++i) {
        auto* button = new QPushButton(QStringLiteral("OK"), m_content);
        button->setObjectName(QStringLiteral("OKBT(%1)").arg(i));
        button->setAutoDefault(false);
        EdgeLocks::place(button, m_content, kOperations[i].button, Left | Bottom);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(button, &QPushButton::clicked, this, [this, i] {
            AppContext::guarded([this, i] {
                OKBT_Action(i);
                return true;
            });
        });
        m_OKBT.append(button);
        QLabel* explanation = addLabel(QStringLiteral("ComST(%1)").arg(i), QString::fromUtf8(kOperations[i].text),
                                       kOperations[i].label, Left | Bottom, kBlue);
        // Each explanation is one long line in two languages; without wrapping it would be cut off
        // at the label's right edge.
        explanation->setWordWrap(true);
        explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QLabel* note = addLabel(QStringLiteral("Label1"), QString::fromUtf8(kNote), {20, 709, 446, 105}, Left | Bottom,
                            "#FF0000");
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_PushButton2 = new QPushButton(QStringLiteral("Close"), m_content);
    m_PushButton2->setObjectName(QStringLiteral("PushButton2"));
    m_PushButton2->setAutoDefault(false);
    EdgeLocks::place(m_PushButton2, m_content, {20, 854, 80, 20}, Left | Bottom);
    // Shared by the button and Escape, so both go through close() and closeEvent, which opens the
    // new main window. Each connection keeps its own copy of the lambda.
    const auto closeButton = [this] {
        AppContext::guarded([this] {
            PushButton2_Action();
            return true;
        });
    };
    connect(m_PushButton2, &QPushButton::clicked, this, closeButton);
    // The Close button is the window's cancel button: Escape presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, closeButton);
}

// Needs m_content to exist, as it becomes the label's parent and owner; the pointer returned is
// for further settings only. The edges come as an int because the class header doesn't include
// EdgeLocks, and are turned back into its type here.
QLabel* PkgManagerWin::addLabel(const QString& name, const QString& text, const QRect& geometry, int edges,
                                const char* colour)
{
    auto* label = new QLabel(text, m_content);
    label->setObjectName(name);
    TextColour::set(label, QColor(QString::fromLatin1(colour)));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    EdgeLocks::place(label, m_content, geometry, EdgeLocks::Edges(edges));
    return label;
}
