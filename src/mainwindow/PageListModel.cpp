#include "mainwindow/PageListModel.h"

#include "platform/ElidingItemDelegate.h"

#include <utility>

namespace {

constexpr int kColumns = 2;

bool isText(int role)
{
    return role == Qt::DisplayRole || role == Qt::EditRole;
}

// A cell has one text, read and set under either text role.
int storedRole(int role)
{
    return role == Qt::EditRole ? Qt::DisplayRole : role;
}

QString wholeText(const PageListRow& row)
{
    return row.mark.isEmpty() ? row.text : row.mark + row.text;
}

// What the list draws: no more than a cell can show, cut before it is joined
// to the mark. The view asks for it at every paint, and a row of megabytes (a
// Data.txt line without line ends) would otherwise be copied whole each time.
QString displayedText(const PageListRow& row)
{
    constexpr qsizetype limit = ElidingItemDelegate::kMaxShownCharacters;
    if (row.mark.size() + row.text.size() <= limit)
        return wholeText(row);
    return ElidingItemDelegate::shownText(row.mark + row.text.left(limit), limit);
}

} // namespace

PageListModel::PageListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void PageListModel::setRows(QList<PageListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_setValues.clear();
    endResetModel();
}

void PageListModel::setHeaderLabels(const QStringList& labels)
{
    m_headerLabels = labels;
    emit headerDataChanged(Qt::Horizontal, 0, kColumns - 1);
}

bool PageListModel::holds(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.row() < m_rows.size() && index.column() < kColumns;
}

int PageListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int PageListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kColumns;
}

QVariant PageListModel::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return QVariant();
    if (!m_setValues.empty()) {
        const auto set = m_setValues.find({index.row(), index.column(), storedRole(role)});
        if (set != m_setValues.end())
            return set->second;
    }
    return ownData(m_rows.at(index.row()), index.column(), role);
}

QVariant PageListModel::ownData(const PageListRow& row, int column, int role) const
{
    if (isText(role))
        return column == 0 ? QVariant(row.label) : QVariant(role == Qt::DisplayRole ? displayedText(row) : wholeText(row));
    if (column == 0 && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
    if (column == 0 && role == TagRole)
        return QVariant(qlonglong(row.page));
    return QVariant();
}

bool PageListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holds(index))
        return false;
    m_setValues[{index.row(), index.column(), storedRole(role)}] = value;
    QList<int> roles{role};
    if (isText(role))
        roles = {Qt::DisplayRole, Qt::EditRole};
    emit dataChanged(index, index, roles);
    return true;
}

QVariant PageListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || !isText(role) || section < 0 || section >= m_headerLabels.size())
        return QVariant();
    return m_headerLabels.at(section);
}

Qt::ItemFlags PageListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Chosen, never edited in place; no row has rows under it.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
