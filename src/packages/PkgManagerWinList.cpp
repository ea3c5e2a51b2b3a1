// The package list: building it from the library, and the rows an operation
// acts on.
#include "packages/PkgManagerWin.h"

#include "shell/AppContext.h"
#include "data/PackageInventory.h"
#include "data/PackageTable.h"
#include "modules/FolderEntries.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QTableView>

void PkgManagerWin::MakeList()
{
    const QString library = AppContext::instance()->pActiveDataFolder;
    QStringList undecodable;
    QList<PackageRow> rows = PackageInventory::build(library, &undecodable);
    const qsizetype count = rows.size();
    m_packages->setRows(std::move(rows));
    m_DataCountST->setText(QString::number(count));
    // As in the main window: the user learns which items are missing and why.
    if (!undecodable.isEmpty())
        Dialogs::instance().message(FolderEntries::undecodableMessage(library, undecodable));
}

bool PkgManagerWin::isRowSelected(int index) const
{
    return m_LB->selectionModel()->isRowSelected(index, QModelIndex());
}

void PkgManagerWin::GetListSelection(QList<int>& rows) const
{
    rows.clear();
    const bool anySelected = m_LB->selectionModel()->hasSelection();
    for (int i = 0; i < m_packages->rowCount(); ++i) {
        if (!anySelected || isRowSelected(i))
            rows.append(i);
        EventLoop::yield();
    }
}
