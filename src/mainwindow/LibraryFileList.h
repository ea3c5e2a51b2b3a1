#pragma once
// The library as a tree in the file page's list (FileLB): one row per visible
// item of a folder, packages and plain files as plain rows, other folders as
// rows that expand to show their own items. Column 0 holds the item's name and,
// under PathRole, its absolute path as it is on disk (a link is not followed).
//
// A folder is read from disk at every expansion, and collapsing drops its
// rows, so the rows present are exactly the rows the user can see.
#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

class LibraryFileList {
public:
    static constexpr int PathRole = 0x0100; // Qt::UserRole
    // How many times the row was collapsed: an expansion that finds it
    // changed knows the user collapsed the row while its folder was read.
    static constexpr int CollapseStampRole = 0x0101;

    explicit LibraryFileList(QTreeWidget* list);

    // Empties the list and fills it with the items of `folder`.
    void build(const QString& folder);
    // Inserts the items of the folder of `row` below it, one level deeper.
    void expand(QTreeWidgetItem* row);
    // Drops the rows below `row`.
    void collapse(QTreeWidgetItem* row);

    // Every row, top to bottom, as the list shows them.
    QList<QTreeWidgetItem*> rows() const;
    // The selected row; nullptr for none.
    QTreeWidgetItem* selectedRow() const;
    // Selects the next row whose name holds `text` (accents folded, case
    // ignored), after the selected row and then from the top round to it.
    // False, with the selection unchanged, when no row holds it.
    bool selectNextMatch(const QString& text);

    // The absolute path a row stands for.
    static QString rowPath(const QTreeWidgetItem* row);
    // The packages a row opens, following a link: the row's own item when its
    // name holds ".pkg", otherwise the packages directly inside its folder,
    // in name order. Empty for a plain file or a folder without packages.
    static QStringList packagesToOpen(const QString& rowPath);
    // Whether a name holds ".pkg", in any letter case.
    static bool namesPackage(const QString& name);

private:
    void fillRow(QTreeWidgetItem* row, const QString& path) const;
    static void dropChildren(QTreeWidgetItem* row);
    // The row that stands for `path`; nullptr when the list has none.
    QTreeWidgetItem* rowAt(const QString& path) const;
    // The visible items of `folder` in the library's order (links unresolved);
    // names that are not valid UTF-8 are left out and the user is told.
    static QStringList itemsOf(const QString& folder);

    QTreeWidget* m_list;
};
