// Changes to the list as a whole: the clipboard poured into the contents
// column, rows added or removed to match the PDF, and the book pages shifted
// down from the selected row.
#include "editor/EditWindow.h"
#include "shell/AppContext.h"

#include "data/EditorPageTable.h"
#include "editor/ListRowOperations.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

void EditWindow::wireRows()
{
    // The paste button has no clicked connection of its own; its commands are the menu rows made
    // here.
    DataPasteBV_Open();
    connect(m_LIstAddBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LIstAddBV_Action(); }); });
    connect(m_ListRemoveBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { ListRemoveBV_Action(); }); });
    connect(m_JumpSelPageBV, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { JumpSelPageBV_Action(); }); });
}

// The rows read overwrite, add before the existing contents, and add after them. Their position is
// the mode that DataPasteBV_Action casts to PasteMode, so their order must match that enum.
// Clearing the menu first lets this run again without duplicate rows.
void EditWindow::DataPasteBV_Open()
{
    const QStringList modes{QStringLiteral("上書き"), QStringLiteral("既存内容の前に追加書き"),
                            QStringLiteral("既存内容の後に追加書き")};
    QMenu* menu = m_DataPasteBV->menu();
    menu->clear();
    for (int mode = 0; mode < modes.size(); ++mode) {
        QAction* action = menu->addAction(modes[mode]);
        connect(action, &QAction::triggered, this, [this, mode] { AppContext::guarded([this, mode] { DataPasteBV_Action(mode); }); });
    }
}

void EditWindow::DataPasteBV_Action(int mode)
{
    if (mode < 0)
        return;
    // Pasting starts at the selected row, so without one the user is asked to choose a row and the
    // clipboard is not read.
    const int first = selectedRow();
    if (first < 0) {
        Dialogs::instance().message(QStringLiteral("流し込みを開始する行をリスト上で選んでください。"));
        return;
    }
    const QStringList pieces = ListRowOperations::pieces(QGuiApplication::clipboard()->text());
    const ListRowOperations::PasteOutcome outcome =
        ListRowOperations::paste(rows(), first, pieces, ListRowOperations::PasteMode(mode));
    // The paste has already run by now; the message only tells the user that the list could not
    // take all of the clipboard's text.
    if (outcome.textLeftOver) {
        Dialogs::instance().message(QStringLiteral(
            "クリップボード内のデーターがオーバーフローしたので、リスト内にすべてを流し込むことができませんでした。"));
    }
}

void EditWindow::LIstAddBV_Action()
{
    rows().appendRow();
    mCheckPageCount();
}

// An empty list has no row to give up, but the page count is still checked, as it is after a row
// is added.
void EditWindow::ListRemoveBV_Action()
{
    if (rows().rowCount() > 0)
        rows().removeLastRow();
    mCheckPageCount();
}

void EditWindow::JumpSelPageBV_Action()
{
    const int row = selectedRow();
    if (row < 0) {
        Dialogs::instance().message(QStringLiteral("To use this button, you have to select an item in the list."));
        return;
    }
    // When nothing was shifted the selection stays put. After a shift it moves one row down, from
    // row 4 to row 5, so pressing the button again carries on from there.
    if (!ListRowOperations::shiftBookPagesDown(rows(), row))
        return;
    selectRow(row + 1);
}
