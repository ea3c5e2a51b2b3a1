// The entry field of the selected row's contents.
#include "editor/EditWindow.h"

#include "data/EditorPageTable.h"
#include "platform/ElidingItemDelegate.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>


namespace {

// Contents up to this length are edited in the entry field and the palette as
// they stand; a longer row (a whole text pasted into one page, say) would make
// every keystroke lay out megabytes: it is shown cut, read-only.
constexpr qsizetype kLongestEditedContents = 200'000;

} // namespace

void EditWindow::ContentsTF_TextChange()
{
    // LB_Change is filling the field from the row, or the field shows a row
    // cut: nothing to write back.
    if (pProtect || m_ContentsTF->isReadOnly())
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
    // What the field shows of a row too long to edit is not the row, and is
    // never written back over it; the palette follows the field.
    const bool cut = stored.size() > kLongestEditedContents;
    const QString shown = cut ? ElidingItemDelegate::shownText(stored, ElidingItemDelegate::kMaxShownCharacters) : stored;
    m_ContentsTF->setReadOnly(cut);
    if (m_ContentsTF->text() == shown)
        return;
    const QScopedValueRollback<bool> filling(pProtect, true);
    m_ContentsTF->setText(shown);
}

void EditWindow::VolNumPU_Open()
{
    m_VolNumPU->clear();
    m_VolNumPU->addItem(QStringLiteral("none"));
    for (int volume = 1; volume <= 99; ++volume)
        m_VolNumPU->addItem(QString::number(volume));
    m_VolNumPU->setCurrentIndex(0);
}
