#include "mainwindow/LibraryFileList.h"

#include "modules/Fi_Module.h"
#include "modules/FolderEntries.h"
#include "modules/StringModule.h"
#include "platform/core/Dialogs.h"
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
    QStringList undecodable;
    Fi_Module::mFiMod_MakeDirFiArray(folder, items, true, &undecodable);
    // One such name must not cost the user the whole list: the others are
    // shown, and the user learns which item is missing and why.
    if (!undecodable.isEmpty())
        Dialogs::instance().message(FolderEntries::undecodableMessage(folder, undecodable));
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
    // The folder is read and its rows made while the event loop turns; the
    // row may be collapsed or dropped meanwhile, with its parent or by a new
    // list. So it is not held: it is found again by its path once the rows
    // are ready, and they go below it only when it was not collapsed since.
    const QString path = rowPath(row);
    const int stamp = row->data(0, CollapseStampRole).toInt();
    const QStringList items = itemsOf(path);
    QList<QTreeWidgetItem*> children;
    for (const QString& item : items) {
        auto* child = new QTreeWidgetItem;
        fillRow(child, item);
        children.append(child);
        EventLoop::yield();
    }
    QTreeWidgetItem* again = rowAt(path);
    if (!again || again->data(0, CollapseStampRole).toInt() != stamp) {
        qDeleteAll(children);
        return;
    }
    dropChildren(again);
    again->insertChildren(0, children);
}

void LibraryFileList::collapse(QTreeWidgetItem* row)
{
    if (!row)
        return;
    row->setData(0, CollapseStampRole, row->data(0, CollapseStampRole).toInt() + 1);
    dropChildren(row);
}

void LibraryFileList::dropChildren(QTreeWidgetItem* row)
{
    const QList<QTreeWidgetItem*> children = row->takeChildren();
    qDeleteAll(children);
}

QTreeWidgetItem* LibraryFileList::rowAt(const QString& path) const
{
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        if (rowPath(*it) == path)
            return *it;
    }
    return nullptr;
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
    // The event loop turns between rows, and a folder may be collapsed or the
    // list rebuilt meanwhile: the rows' names and paths are taken first, and
    // the row that matches is found again by its path.
    struct Shown {
        QString name;
        QString path;
    };
    QList<Shown> shown;
    qsizetype selected = -1;
    const QTreeWidgetItem* selectedNow = selectedRow();
    for (QTreeWidgetItemIterator it(m_list); *it; ++it) {
        if (*it == selectedNow)
            selected = shown.size();
        shown.append({(*it)->text(0), rowPath(*it)});
    }
    auto selectIfMatching = [&](qsizetype i) {
        EventLoop::yield();
        if (!StringModule::mStrMod_RemoveAccentFromLetters(shown.at(i).name).contains(wanted, Qt::CaseInsensitive))
            return false;
        QTreeWidgetItem* row = rowAt(shown.at(i).path);
        if (row)
            m_list->setCurrentItem(row);
        return row != nullptr;
    };
    // After the selected row to the end, then from the top up to and including it.
    for (qsizetype i = selected + 1; i < shown.size(); ++i) {
        if (selectIfMatching(i))
            return true;
    }
    for (qsizetype i = 0; i <= selected; ++i) {
        if (selectIfMatching(i))
            return true;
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
