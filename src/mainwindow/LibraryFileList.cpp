#include "mainwindow/LibraryFileList.h"

#include "modules/Fi_Module.h"
#include "modules/StringModule.h"
#include "platform/core/EventLoop.h"

#include <QDir>
#include <QFileInfo>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

LibraryFileList::LibraryFileList(QTreeWidget* list)
    : m_list(list)
{
}

bool LibraryFileList::namesPackage(const QString& name)
{
    return name.contains(QLatin1String(".pkg"), Qt::CaseInsensitive);
}

QStringList LibraryFileList::itemsOf(const QString& folder)
{
    QStringList items;
    Fi_Module::mFiMod_MakeDirFiArray(folder, items, true);
    return items;
}

void LibraryFileList::fillRow(QTreeWidgetItem* row, const QString& path) const
{
    // Judged as the item is on disk: a link is a plain row, even to a folder.
    const QFileInfo info(path);
    const bool folder = info.isDir() && !info.isSymLink();
    const bool package = info.suffix().compare(QLatin1String("pkg"), Qt::CaseInsensitive) == 0;
    row->setText(0, info.fileName());
    row->setData(0, PathRole, path);
    row->setChildIndicatorPolicy(folder && !package ? QTreeWidgetItem::ShowIndicator
                                                    : QTreeWidgetItem::DontShowIndicator);
}

void LibraryFileList::build(const QString& folder)
{
    m_list->clear();
    for (const QString& path : itemsOf(folder)) {
        auto* row = new QTreeWidgetItem(m_list);
        fillRow(row, path);
        EventLoop::yield();
    }
}

void LibraryFileList::expand(QTreeWidgetItem* row)
{
    if (!row)
        return;
    collapse(row);
    const QStringList items = itemsOf(rowPath(row));
    // From the last to the first, each directly below the folder row.
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        auto* child = new QTreeWidgetItem;
        fillRow(child, items.at(i));
        row->insertChild(0, child);
        EventLoop::yield();
    }
}

void LibraryFileList::collapse(QTreeWidgetItem* row)
{
    if (!row)
        return;
    const QList<QTreeWidgetItem*> children = row->takeChildren();
    qDeleteAll(children);
}

QList<QTreeWidgetItem*> LibraryFileList::rows() const
{
    QList<QTreeWidgetItem*> all;
    for (QTreeWidgetItemIterator it(m_list); *it; ++it)
        all.append(*it);
    return all;
}

QTreeWidgetItem* LibraryFileList::selectedRow() const
{
    const QList<QTreeWidgetItem*> selected = m_list->selectedItems();
    return selected.size() == 1 ? selected.first() : nullptr;
}

bool LibraryFileList::selectNextMatch(const QString& text)
{
    const QString wanted = StringModule::mStrMod_RemoveAccentFromLetters(text);
    const QList<QTreeWidgetItem*> all = rows();
    const qsizetype selected = all.indexOf(selectedRow());
    auto matches = [&](qsizetype i) {
        EventLoop::yield();
        return StringModule::mStrMod_RemoveAccentFromLetters(all.at(i)->text(0))
            .contains(wanted, Qt::CaseInsensitive);
    };
    // After the selected row to the end, then from the top up to and including it.
    for (qsizetype i = selected + 1; i < all.size(); ++i) {
        if (matches(i)) {
            m_list->setCurrentItem(all.at(i));
            return true;
        }
    }
    for (qsizetype i = 0; i <= selected; ++i) {
        if (matches(i)) {
            m_list->setCurrentItem(all.at(i));
            return true;
        }
    }
    return false;
}

QString LibraryFileList::rowPath(const QTreeWidgetItem* row)
{
    return row ? row->data(0, PathRole).toString() : QString();
}

QStringList LibraryFileList::packagesToOpen(const QString& rowPath)
{
    const QFileInfo row(rowPath);
    const QString item = row.isSymLink() ? row.symLinkTarget() : row.absoluteFilePath();
    if (namesPackage(QFileInfo(item).fileName()))
        return {item};
    QStringList packages;
    const QDir folder(item);
    if (!QFileInfo(item).isDir())
        return packages;
    // Sub-folders are not entered; links are followed to their targets.
    const QFileInfoList entries = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& entry : entries) {
        const QFileInfo target = entry.isSymLink() ? QFileInfo(entry.symLinkTarget()) : entry;
        if (namesPackage(target.fileName()))
            packages.append(target.absoluteFilePath());
        EventLoop::yield();
    }
    return packages;
}
