// The entry field of the selected row's contents.
#include "editor/EditWindow.h"

#include "data/EditorPageTable.h"
#include "platform/ElidingItemDelegate.h"

#include <QComboBox>
#include <QLineEdit>

#include <utility>

void EditWindow::ContentsTF_TextChange()
{
    const int row = selectedRow();
    // A row longer than the field can hold (its maxLength) is shown cut, with
    // an ellipsis, and the field is read-only: what it shows is not the row
    // and must never be written back over it. The palette follows the field.
    const bool cut = row >= 0 && m_rows->contents(row).size() > m_ContentsTF->maxLength();
    m_ContentsTF->setReadOnly(cut);
    if (cut) {
        const QString shown =
            ElidingItemDelegate::shownText(m_rows->contents(row), ElidingItemDelegate::kMaxShownCharacters);
        if (m_ContentsTF->text() != shown) {
            const bool protect = std::exchange(pProtect, true);
            m_ContentsTF->setText(shown);
            pProtect = protect;
        }
        return;
    }
    // LB_Change is filling the field from the row: nothing to write back.
    if (pProtect)
        return;
    if (row >= 0)
        m_rows->setText(row, EditorPageTable::ContentsColumn, m_ContentsTF->text());
}

void EditWindow::VolNumPU_Open()
{
    m_VolNumPU->clear();
    m_VolNumPU->addItem(QStringLiteral("none"));
    for (int volume = 1; volume <= 99; ++volume)
        m_VolNumPU->addItem(QString::number(volume));
    m_VolNumPU->setCurrentIndex(0);
}
