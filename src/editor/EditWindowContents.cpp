// The entry field of the selected row's contents.
#include "editor/EditWindow.h"

#include "data/EditorPageTable.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

void EditWindow::ContentsTF_TextChange()
{
    // LB_Change is filling the field from the row: nothing to write back.
    if (pProtect)
        return;
    const int row = selectedRow();
    if (row >= 0)
        m_rows->setText(row, EditorPageTable::ContentsColumn, m_ContentsTF->text());
}

void EditWindow::showSelectedContents()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const QString stored = m_rows->contents(row);
    if (m_ContentsTF->text() == stored)
        return;
    const QScopedValueRollback<bool> filling(pProtect, true);
    m_ContentsTF->setText(stored);
}

void EditWindow::VolNumPU_Open()
{
    m_VolNumPU->clear();
    m_VolNumPU->addItem(QStringLiteral("none"));
    for (int volume = 1; volume <= 99; ++volume)
        m_VolNumPU->addItem(QString::number(volume));
    m_VolNumPU->setCurrentIndex(0);
}
