// The package list: building it from the library, reading and writing a row,
// and the rows an operation acts on.
#include "packages/PkgManagerWin.h"

#include "shell/AppContext.h"
#include "data/PackageInventory.h"
#include "modules/FolderEntries.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableWidget>

namespace {

enum Column { NameColumn, KindColumn, StateColumn, PdfNameColumn, FolderColumn };

QTableWidgetItem* cell(QTableWidget* list, int row, int column)
{
    QTableWidgetItem* item = list->item(row, column);
    if (!item) {
        item = new QTableWidgetItem();
        list->setItem(row, column, item);
    }
    return item;
}

} // namespace

void PkgManagerWin::MakeList()
{
    const QString library = AppContext::instance()->pActiveDataFolder;
    QStringList undecodable;
    const QList<PackageRow> rows = PackageInventory::build(library, &undecodable);
    m_LB->clearContents();
    m_LB->setRowCount(int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i)
        setRow(i, rows[i]);
    m_DataCountST->setText(QString::number(rows.size()));
    // As in the main window: the user learns which items are missing and why.
    if (!undecodable.isEmpty())
        Dialogs::instance().message(FolderEntries::undecodableMessage(library, undecodable));
}

PackageRow PkgManagerWin::rowAt(int index) const
{
    const auto text = [&](int column) {
        const QTableWidgetItem* item = m_LB->item(index, column);
        return item ? item->text() : QString();
    };
    const auto tag = [&](int column) {
        const QTableWidgetItem* item = m_LB->item(index, column);
        return item ? item->data(TagRole).toString() : QString();
    };
    PackageRow row;
    row.name = text(NameColumn);
    row.kind = text(KindColumn);
    row.state = text(StateColumn);
    row.pdfName = text(PdfNameColumn);
    row.folder = text(FolderColumn);
    row.package = tag(NameColumn);
    row.original = tag(StateColumn);
    row.entry = tag(PdfNameColumn);
    if (const QTableWidgetItem* state = m_LB->item(index, StateColumn))
        row.problem = state->toolTip();
    return row;
}

void PkgManagerWin::setRow(int index, const PackageRow& row)
{
    cell(m_LB, index, NameColumn)->setText(row.name);
    cell(m_LB, index, NameColumn)->setData(TagRole, row.package);
    cell(m_LB, index, KindColumn)->setText(row.kind);
    QTableWidgetItem* state = cell(m_LB, index, StateColumn);
    state->setText(row.state);
    state->setData(TagRole, row.original);
    // Why an operation failed on the row, for the user who points at its state.
    state->setToolTip(row.problem);
    cell(m_LB, index, PdfNameColumn)->setText(row.pdfName);
    cell(m_LB, index, PdfNameColumn)->setData(TagRole, row.entry);
    cell(m_LB, index, FolderColumn)->setText(row.folder);
}

bool PkgManagerWin::isRowSelected(int index) const
{
    return m_LB->selectionModel()->isRowSelected(index, QModelIndex());
}

void PkgManagerWin::GetListSelection(QList<int>& rows) const
{
    rows.clear();
    const bool anySelected = m_LB->selectionModel()->hasSelection();
    for (int i = 0; i < m_LB->rowCount(); ++i) {
        if (!anySelected || isRowSelected(i))
            rows.append(i);
        EventLoop::yield();
    }
}
