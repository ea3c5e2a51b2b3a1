// Sections D and F: the clipboard poured into the contents column, and rows
// added or removed to match the PDF.
#include "editor/EditorRowsSection.h"

#include "editor/EditWindow.h"
#include "data/EditorDocument.h"
#include "editor/EditorControls.h"
#include "editor/HelpLabel.h"
#include "shell/AppContext.h"

#include "data/EditorPageTable.h"
#include "editor/ListRowOperations.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

using namespace EdgeLocks;
using namespace EditorControls;

// Pours the clipboard into the list's contents column and brings the number of rows in line with
// the PDF's page count. Pasting starts at the selected row, in the mode chosen from the button's
// menu. Add and Remove change one row at the end of the list per click and then call
// mCheckPageCount(), which refreshes the two counts and decides which button stays enabled. That
// enabled state is also the section's record of a mismatch, read by pageCountsDiffer() before some
// functions of the Special popup.
EditorRowsSection::EditorRowsSection(EditWindow& window)
    : EditorSection(window)
{
    make();
}

void EditorRowsSection::make()
{
    // F: the list against the PDF, right of C and D.
    m_Separator1 = place(line(QFrame::VLine), m_window.content(), {269, 386, 14, 92}, kLower,
                         QStringLiteral("Separator1"));
    place(boldLabel(QStringLiteral("F: List rectifcation")), m_window.content(), {285, 384, 130, 20}, kLower,
          QStringLiteral("ST(21)"));
    place(help(QStringLiteral("About F ...")), m_window.content(), {418, 386, 85, 18}, kLower,
          QStringLiteral("HelpST(6)"));
    m_PDFpageST = place(label(QStringLiteral("PDF page:")), m_window.content(), {285, 412, 116, 20}, kLower,
                        QStringLiteral("PDFpageST"));
    m_LIstAddBV = place(bevel(QStringLiteral("Add")), m_window.content(), {405, 411, 70, 22}, kLower,
                        QStringLiteral("LIstAddBV"));
    // Add and Remove both start disabled, so no mismatch is reported before mCheckPageCount() has
    // compared the counts.
    m_LIstAddBV->setEnabled(false);
    m_ListPageST = place(label(QStringLiteral("List page:")), m_window.content(), {285, 445, 116, 20}, kLower,
                         QStringLiteral("ListPageST"));
    m_ListRemoveBV = place(bevel(QStringLiteral("Remove")), m_window.content(), {405, 444, 70, 22}, kLower,
                           QStringLiteral("ListRemoveBV"));
    m_ListRemoveBV->setEnabled(false);

    // D: paste.
    BevelButton* paste = bevel(QStringLiteral("D: Paste"), true);
    QFont bold = paste->font();
    bold.setBold(true);
    paste->setFont(bold);
    m_DataPasteBV = place(paste, m_window.content(), {8, 449, 100, 22}, kLower, QStringLiteral("DataPasteBV"));
    place(help(QStringLiteral("About the button D ...")), m_window.content(), {112, 452, 150, 18}, kLower,
          QStringLiteral("HelpST(3)"));
    place(line(QFrame::HLine), m_window.content(), {8, 477, 500, 4}, kLower, QStringLiteral("Sep(0)"));
}

void EditorRowsSection::wire()
{
    // The paste menu is filled here, so the button offers no modes until wire() has run.
    DataPasteBV_Open();
    connect(m_LIstAddBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LIstAddBV_Action(); }); });
    connect(m_ListRemoveBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { ListRemoveBV_Action(); }); });
}

void EditorRowsSection::DataPasteBV_Open()
{
    // The position of each text is its mode number, later cast to PasteMode: 0 overwrites, 1
    // writes before the existing contents, 2 after them. The order has to match that enumeration.
    const QStringList modes{QStringLiteral("上書き"), QStringLiteral("既存内容の前に追加書き"),
                            QStringLiteral("既存内容の後に追加書き")};
    QMenu* menu = m_DataPasteBV->menu();
    // Emptied first, so that a second call rebuilds the entries instead of doubling them.
    menu->clear();
    for (int mode = 0; mode < modes.size(); ++mode) {
        QAction* action = menu->addAction(modes[mode]);
        connect(action, &QAction::triggered, this, [this, mode] { AppContext::guarded([this, mode] { DataPasteBV_Action(mode); }); });
    }
}

void EditorRowsSection::DataPasteBV_Action(int mode)
{
    if (mode < 0)
        return;
    const int first = m_window.selectedRow();
    if (first < 0) {
        Dialogs::instance().message(QStringLiteral("流し込みを開始する行をリスト上で選んでください。"));
        return;
    }
    const QStringList pieces = ListRowOperations::pieces(QGuiApplication::clipboard()->text());
    // The paste runs before its outcome is known, so the message about text left over comes after
    // the table has been written to, not in place of it.
    const ListRowOperations::PasteOutcome outcome =
        ListRowOperations::paste(m_window.pageTable(), first, pieces, ListRowOperations::PasteMode(mode));
    if (outcome.textLeftOver) {
        Dialogs::instance().message(QStringLiteral(
            "クリップボード内のデーターがオーバーフローしたので、リスト内にすべてを流し込むことができませんでした。"));
    }
}

void EditorRowsSection::LIstAddBV_Action()
{
    m_window.pageTable().appendRow();
    mCheckPageCount();
}

// Removes the last row together with its contents, whichever row is selected.
void EditorRowsSection::ListRemoveBV_Action()
{
    if (m_window.pageTable().rowCount() > 0)
        m_window.pageTable().removeLastRow();
    mCheckPageCount();
}

// To be called whenever the row count or the PDF's page count has changed. With 12 PDF pages and
// 10 rows only Add is enabled; after two clicks the counts are equal and both buttons are
// disabled.
void EditorRowsSection::mCheckPageCount()
{
    const int listed = m_window.pageTable().rowCount();
    const int pdfPages = m_window.document().pdfPageCount();
    m_PDFpageST->setText(QStringLiteral("PDF page: ") + QString::number(pdfPages));
    m_ListPageST->setText(QStringLiteral("List page: ") + QString::number(listed));
    // Without a readable PDF its length is unknown: no row is offered to be
    // added or removed to match it.
    const bool pdfRead = pdfPages > 0;
    m_LIstAddBV->setEnabled(pdfRead && listed < pdfPages);
    m_ListRemoveBV->setEnabled(pdfRead && listed > pdfPages);
}

bool EditorRowsSection::pageCountsDiffer() const
{
    // Answers from the latest mCheckPageCount(), not from a new count. An unknown PDF length
    // leaves both buttons disabled and so counts as no difference. Enabling either button for
    // another reason would change this answer.
    return m_LIstAddBV->isEnabled() || m_ListRemoveBV->isEnabled();
}
