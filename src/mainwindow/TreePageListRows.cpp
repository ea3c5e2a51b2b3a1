#include "mainwindow/TreePageListRows.h"

#include "data/ThrottledYield.h"
#include "mainwindow/RowBlocks.h"
#include "platform/ElidingItemDelegate.h"

#include <QTreeWidget>

#include <utility>

namespace {

// A row of the page list. A book's list holds tens of thousands of rows, so
// a row keeps only what it was made with and answers its cells from that:
// the texts of its two columns (the page text sharing the data's copy, joined
// to its mark only when read: whole as the edit role, cut to what a cell can
// show as the display role), column 0's right alignment and its tag (the
// page). The item's own cell storage, two lists per row, stays empty. A value
// set on a cell later is kept by the item as usual and replaces the row's
// own. The rows of one filling share their memory (RowBlocks).
class PageRow final : public QTreeWidgetItem {
public:
    static void* operator new(std::size_t size) { return RowBlocks::allocate(size); }
    static void operator delete(void* row) noexcept { RowBlocks::release(row); }

    explicit PageRow(PageListRow&& row)
        : m_label(std::move(row.label))
        , m_mark(std::move(row.mark))
        , m_text(std::move(row.text))
        , m_page(row.page)
    {
    }

    QVariant data(int column, int role) const override
    {
        if (isText(role) && ownsText(column))
            return column == 0 ? QVariant(m_label) : QVariant(role == Qt::DisplayRole ? displayedText() : wholeText());
        if (column == 0 && role == Qt::TextAlignmentRole && m_aligned)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        if (column == 0 && role == TreePageListRows::TagRole && m_tagged)
            return QVariant(qlonglong(m_page));
        return QTreeWidgetItem::data(column, role);
    }

    void setData(int column, int role, const QVariant& value) override
    {
        if (column == 0 && role == Qt::TextAlignmentRole)
            m_aligned = false;
        if (column == 0 && role == TreePageListRows::TagRole)
            m_tagged = false;
        if (isText(role) && ownsText(column)) {
            m_ownsText[column] = false;
            if (column == 0) {
                m_label.clear();
            } else {
                m_mark.clear();
                m_text.clear();
            }
        }
        QTreeWidgetItem::setData(column, role, value);
    }

private:
    static bool isText(int role) { return role == Qt::DisplayRole || role == Qt::EditRole; }
    bool ownsText(int column) const { return (column == 0 || column == 1) && m_ownsText[column]; }
    QString wholeText() const { return m_mark.isEmpty() ? m_text : m_mark + m_text; }
    // What the list draws: no more than a cell can show, cut before it is
    // joined to the mark. The list asks for it at every paint, and a row of
    // megabytes (a Data.txt line without line ends) would otherwise be copied
    // whole each time.
    QString displayedText() const
    {
        constexpr qsizetype limit = ElidingItemDelegate::kMaxShownCharacters;
        if (m_mark.size() + m_text.size() <= limit)
            return wholeText();
        return ElidingItemDelegate::shownText(m_mark + m_text.left(limit), limit);
    }

    QString m_label;
    QString m_mark;
    QString m_text;
    qint64 m_page;
    bool m_ownsText[2] = {true, true};
    bool m_aligned = true;
    bool m_tagged = true;
};

} // namespace

TreePageListRows::TreePageListRows(QTreeWidget* list)
    : m_list(list)
{
}

void TreePageListRows::setRows(QList<PageListRow> rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(rows.size());
    {
        const RowBlocks::Batch batch(sizeof(PageRow));
        for (PageListRow& row : rows) {
            items.append(new PageRow(std::move(row)));
            ThrottledYield::yield();
        }
    }
    if (!m_list) {
        qDeleteAll(items);
        return;
    }
    m_list->clear();
    m_list->addTopLevelItems(items);
}

int TreePageListRows::rowCount() const
{
    return m_list ? m_list->topLevelItemCount() : 0;
}

qint64 TreePageListRows::cellTag(int row, int column) const
{
    const QTreeWidgetItem* cell = m_list ? m_list->topLevelItem(row) : nullptr;
    return cell ? cell->data(column, TagRole).toLongLong() : -1;
}

int TreePageListRows::selectedRow() const
{
    if (!m_list)
        return -1;
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.size() == 1 ? m_list->indexOfTopLevelItem(selected.first()) : -1;
}

void TreePageListRows::setSelectedRow(int row)
{
    if (!m_list)
        return;
    QTreeWidgetItem* cell = m_list->topLevelItem(row);
    if (!cell) {
        m_list->clearSelection();
        return;
    }
    m_list->setCurrentItem(cell);
    m_list->scrollToItem(cell, QAbstractItemView::PositionAtCenter);
}
