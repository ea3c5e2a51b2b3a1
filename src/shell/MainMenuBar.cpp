/*
 * Keeps one model of the program's menus as a tree of MenuItem objects and builds from it a
 * separate QMenuBar for each window that asks. The model is filled once, by instance(), and is
 * then searched by name and index or changed by adding and removing entries. Signals from the
 * model's items carry later changes into the menus already built. A chosen action goes to
 * MenuRouter with the window it belongs to and the item's name and index.
 */
#include "shell/MainMenuBar.h"

#include "shell/MenuRouter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace {
using Kind = MenuItem::Kind;

// Depth-first walk over the items below `items`, in display order.
void walk(const QList<MenuItem*>& items, const std::function<void(MenuItem*)>& visit)
{
    // An item is visited before its own entries, so a submenu comes just ahead of what it holds.
    // The walk has no early exit: visitors that want one item must remember that they have found
    // it.
    for (MenuItem* item : items) {
        visit(item);
        walk(item->entries(), visit);
    }
}
} // namespace

MainMenuBar* MainMenuBar::instance()
{
    static MainMenuBar* bar = nullptr;
    // An exception out of Constructor() leaves `bar` null, so the next call builds a new model
    // rather than returning a half-filled one.
    if (!bar) {
        auto* made = new MainMenuBar();
        made->Constructor();
        bar = made;   // stored only once it is complete
    }
    return bar;
}

MainMenuBar::MainMenuBar()
{
    setObjectName(QStringLiteral("MainMenuBar"));
}

void MainMenuBar::Constructor()
{
    // The order of these calls is the order of the menus on the bar, because addMenu() appends
    // each one to m_menus and menuBarFor() reads that list from front to back.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
    Untitled5();
    Untitled6();
    Untitled7();
}

MenuItem* MainMenuBar::addMenu(const QString& name, const QString& text)
{
    // Top menus carry index -1, which keeps them out of the families of numbered items: those
    // start at index 0, and appendFamilyMember() looks for exactly that index.
    auto* menu = new MenuItem(Kind::Menu, name, text, {}, -1, this);
    m_menus.append(menu);
    return menu;
}

MenuItem* MainMenuBar::add(const QString& menuName, Kind kind, const QString& name, const QString& text,
                           const QString& shortcut, int index)
{
    // The menu or submenu must already be in the model, since the result is used without a check.
    // Hence each function below calls addMenu() before it adds entries.
    MenuItem* menu = find(menuName);
    auto* item = new MenuItem(kind, name, text, shortcut, index);
    menu->append(item);
    return item;
}

void MainMenuBar::Untitled0()
{
    // An "&" marks the next letter as the menu's mnemonic. Shortcuts are stored as written, in
    // mixed case, and become key sequences only in fillMenu().
    addMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    const QString m = QStringLiteral("FileMenu");
    add(m, Kind::Command, QStringLiteral("FileNew"), QStringLiteral("New Main Window"), QStringLiteral("Cmd+n"));
    add(m, Kind::Command, QStringLiteral("FileClose"), QStringLiteral("Close Main Window"), QStringLiteral("Cmd+w"));
    add(m, Kind::Command, QStringLiteral("FileOpen"), QStringLiteral("Open"), QStringLiteral("Cmd+o"));
    add(m, Kind::Command, QStringLiteral("FileSave"), QStringLiteral("Save"), QStringLiteral("Cmd+S"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator3"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("FileEditdata"), QStringLiteral("Edit data ..."));
    add(m, Kind::Command, QStringLiteral("FileExportData"), QStringLiteral("Export data ..."));
    add(m, Kind::Command, QStringLiteral("FileExportInde"), QStringLiteral("Export iIndex ..."));
    add(m, Kind::Command, QStringLiteral("FileOpendatafolder"), QStringLiteral("Open data folder"));
    add(m, Kind::Command, QStringLiteral("FileDatamanagement"), QStringLiteral("Data management ..."));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator0"), QStringLiteral("-"));
    add(m, Kind::Quit, QStringLiteral("FileQuit"), QStringLiteral("&Quit"), QStringLiteral("Cmd+Q"));
}

void MainMenuBar::Untitled1()
{
    addMenu(QStringLiteral("EditMenu"), QStringLiteral("&Edit"));
    const QString m = QStringLiteral("EditMenu");
    add(m, Kind::Command, QStringLiteral("EditUndo"), QStringLiteral("&Undo"), QStringLiteral("Cmd+Z"));
    add(m, Kind::Separator, QStringLiteral("EditSeparator1"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("EditCut"), QStringLiteral("Cu&t"), QStringLiteral("Cmd+X"));
    add(m, Kind::Command, QStringLiteral("EditCopy"), QStringLiteral("&Copy"), QStringLiteral("Cmd+C"));
    add(m, Kind::Command, QStringLiteral("EditPaste"), QStringLiteral("&Paste"), QStringLiteral("Cmd+V"));
    add(m, Kind::Command, QStringLiteral("EditClear"), QStringLiteral("&Delete"));
    add(m, Kind::Separator, QStringLiteral("EditSeparator2"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("EditSelectAll"), QStringLiteral("Select &All"), QStringLiteral("Cmd+A"));
    add(m, Kind::Command, QStringLiteral("EditFind"), QStringLiteral("Find"), QStringLiteral("Cmd+F"));
}

void MainMenuBar::Untitled2()
{
    addMenu(QStringLiteral("PDF"), QStringLiteral("PDF"));
    const QString m = QStringLiteral("PDF");
    add(m, Kind::Command, QStringLiteral("PDFBack"), QStringLiteral("Page Back"), QStringLiteral("Cmd+leftarrow"));
    add(m, Kind::Command, QStringLiteral("PDFNext"), QStringLiteral("Page Next"), QStringLiteral("Cmd+Rightarrow"));
    add(m, Kind::Command, QStringLiteral("PDFUp"), QStringLiteral("Page Up"), QStringLiteral("Cmd+Uparrow"));
    add(m, Kind::Command, QStringLiteral("PDFDown"), QStringLiteral("Page Down"), QStringLiteral("Cmd+downarrow"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator1"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("PDFGoback"), QStringLiteral("Go back"), QStringLiteral("Cmd+Option+Leftarrow"));
    add(m, Kind::Command, QStringLiteral("PDFGoforward"), QStringLiteral("Go forward"),
        QStringLiteral("Cmd+Option+RIGHTARROW"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("PDFFind"), QStringLiteral("Find"), QStringLiteral("Cmd+Shift+F"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator2"), QStringLiteral("-"));
}

void MainMenuBar::Untitled3()
{
    addMenu(QStringLiteral("Tab"), QStringLiteral("Tab"));
    const QString m = QStringLiteral("Tab");
    add(m, Kind::Command, QStringLiteral("TabLeft"), QStringLiteral("Left"), QStringLiteral("Cmd+Shift+LeftArrow"));
    add(m, Kind::Command, QStringLiteral("TabRight"), QStringLiteral("Right"), QStringLiteral("Cmd+Shift+Rightarrow"));
}

void MainMenuBar::Untitled4()
{
    addMenu(QStringLiteral("List"), QStringLiteral("List"));
    const QString m = QStringLiteral("List");
    add(m, Kind::Command, QStringLiteral("ListBack"), QStringLiteral("Back"), QStringLiteral("Cmd+Shift+uparrow"));
    add(m, Kind::Command, QStringLiteral("ListNext"), QStringLiteral("Next"), QStringLiteral("Cmd+Shift+downarrow"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator4"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("ListExportasbookmark"), QStringLiteral("Export as bookmark ..."));
}

void MainMenuBar::Untitled5()
{
    addMenu(QStringLiteral("Windows"), QStringLiteral("Windows"));
    // Index 0 makes this item the first of its family. appendFamilyMember() starts from it to add
    // further windows, and without it would return nullptr.
    add(QStringLiteral("Windows"), Kind::Command, QStringLiteral("WindowsMainWindow"),
        QStringLiteral("Main Window 1"), QStringLiteral("Cmd+1"), 0);
}

void MainMenuBar::Untitled6()
{
    addMenu(QStringLiteral("Special"), QStringLiteral("Special"));
    const QString m = QStringLiteral("Special");
    add(m, Kind::ApplicationMenu, QStringLiteral("About"), QStringLiteral("About this application ..."), {}, 0);
    add(m, Kind::Command, QStringLiteral("SpecialPrefFol"), QStringLiteral("Open preferences folder..."), {}, 0);
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator5"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("SpecialManageByName"), QStringLiteral("Manage pdf files by name..."), {}, 0);
    add(m, Kind::Command, QStringLiteral("SpecialResetPDFFol"), QStringLiteral("Reset PDF folder..."), {}, 0);
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator6"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("SpecialDictionaryAppWindow"), QStringLiteral("Show DicAppWin ..."));
    add(m, Kind::Command, QStringLiteral("DicAppWinMinimize"), QStringLiteral("Minimize DicAppWin"),
        QStringLiteral("Cmd+Shift+M"));
    // The submenu goes in before its two entries because add() finds it by name, just as it finds
    // a top menu.
    add(m, Kind::Submenu, QStringLiteral("SpecialSearchonDicAppWin"), QStringLiteral("DicAppWin search the word"));
    add(QStringLiteral("SpecialSearchonDicAppWin"), Kind::Command, QStringLiteral("DicAppWinfromPDF"),
        QStringLiteral("of the PDF"), QStringLiteral("Cmd+Shift+D"));
    add(QStringLiteral("SpecialSearchonDicAppWin"), Kind::Command, QStringLiteral("DicAppWinfromTF"),
        QStringLiteral("of the TextField "), QStringLiteral("Cmd+D"));
    add(m, Kind::Separator, QStringLiteral("UntitledSeparator7"), QStringLiteral("-"));
    add(m, Kind::Command, QStringLiteral("SpecialMinimizewindow"), QStringLiteral("Minimize Window"));
    add(m, Kind::Command, QStringLiteral("FitToScreen"), QStringLiteral("Fit the windwo to the screen"));
    add(m, Kind::Command, QStringLiteral("MoveTo2dWin"), QStringLiteral("Move to the 2d window"));
}

void MainMenuBar::Untitled7()
{
    // This menu has neither text nor entries, yet each window's bar still gets a QMenu for it.
    addMenu(QStringLiteral("Menu"), QString());
}

MenuItem* MainMenuBar::find(const QString& name) const
{
    MenuItem* found = nullptr;
    walk(m_menus, [&](MenuItem* item) {
        // The first match in display order wins. Accepting any index up to 0 finds both unnumbered
        // items at -1 and the first of a family, but not the later members: "WindowsMainWindow"
        // gives the item with index 0 even after 1 and 2 have been added.
        if (!found && item->name().compare(name, Qt::CaseInsensitive) == 0 && item->index() <= 0)
            found = item;
    });
    return found;
}

MenuItem* MainMenuBar::find(const QString& name, int index) const
{
    MenuItem* found = nullptr;
    walk(m_menus, [&](MenuItem* item) {
        // Here the index must match exactly, so this overload can reach the later members of a
        // family that share one name.
        if (!found && item->index() == index && item->name().compare(name, Qt::CaseInsensitive) == 0)
            found = item;
    });
    return found;
}

QList<MenuItem*> MainMenuBar::commandItems() const
{
    QList<MenuItem*> items;
    walk(m_menus, [&](MenuItem* item) {
        if (item->isCommand())
            items.append(item);
    });
    return items;
}

int MainMenuBar::entryCount() const
{
    int count = 0;
    walk(m_menus, [&](MenuItem*) { ++count; });
    // The walk also visits the top menus, which are not entries, so they are taken off. The Tab
    // menu gives three visits and counts as two entries; separators, submenus and the items inside
    // submenus all count.
    return count - int(m_menus.size());
}

MenuItem* MainMenuBar::parentOf(MenuItem* item) const
{
    // Stays nullptr for a top menu, which lies in m_menus and in no item's entries, and for an
    // item that is not in the model.
    MenuItem* parent = nullptr;
    walk(m_menus, [&](MenuItem* candidate) {
        if (candidate->entries().contains(item))
            parent = candidate;
    });
    return parent;
}

MenuItem* MainMenuBar::appendFamilyMember(const QString& familyName, const QString& text,
                                          const QString& shortcut)
{
    MenuItem* first = find(familyName, 0);
    if (!first)
        return nullptr;
    // The match has index 0 and so cannot be a top menu, which means that it has a parent.
    MenuItem* menu = parentOf(first);
    int lastIndex = 0;
    for (MenuItem* sibling : menu->entries())
        if (sibling->name().compare(familyName, Qt::CaseInsensitive) == 0)
            lastIndex = qMax(lastIndex, sibling->index());
    // The new index is one above the highest in use, not the first free one. With 0, 1 and 2
    // present, removing 1 leads to 3 next, while removing 2 leads to 2 again. Kind and name come
    // from the first member, so the index alone tells members apart.
    auto* member = new MenuItem(first->kind(), first->name(), text, shortcut, lastIndex + 1);
    menu->append(member);
    return member;
}

void MainMenuBar::removeItem(MenuItem* item)
{
    // A top menu or an item outside the model has no parent, and the call then does nothing.
    if (MenuItem* menu = parentOf(item))
        menu->remove(item);
}

QMenuBar* MainMenuBar::menuBarFor(QWidget* window)
{
    // The bar belongs to the window and goes with it, while the items it shows are shared by the
    // bars of all windows.
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("MainMenuBar"));
    for (MenuItem* model : m_menus) {
        QMenu* menu = bar->addMenu(model->text());
        menu->setObjectName(model->name());
        fillMenu(menu, model, window);
    }
    return bar;
}

void MainMenuBar::fillMenu(QMenu* menu, MenuItem* model, QWidget* window)
{
    // A refill starts from an empty menu, or the old entries would show twice. Clearing also
    // deletes the actions made below, and their connections end with them.
    menu->clear();
    for (MenuItem* item : model->entries()) {
        if (item->kind() == Kind::Separator) {
            menu->addSeparator()->setObjectName(item->name());
            continue;
        }
        if (item->kind() == Kind::Submenu) {
            QMenu* submenu = menu->addMenu(item->text());
            submenu->setObjectName(item->name());
            // The submenu is filled by the same function, so it gets its own connections and
            // follows changes to its own entries.
            fillMenu(submenu, item, window);
            continue;
        }
        QAction* action = menu->addAction(item->text());
        action->setObjectName(item->name());
        // Members of a family share an object name, so the index is kept on the action to tell
        // them apart.
        action->setData(item->index());
        action->setShortcut(MenuItem::keySequence(item->shortcut()));
        action->setEnabled(item->isEnabled());
        if (item->kind() == Kind::Quit)
            action->setMenuRole(QAction::QuitRole);
        // Reads as null once the window is destroyed, where a plain pointer would dangle.
        QPointer<QWidget> target(window);
        // The action is the context object, so the connection ends when a refill deletes the
        // action; otherwise the shared item would go on writing to a deleted one.
        connect(item, &MenuItem::changed, action, [action, item] {
            action->setText(item->text());
            action->setShortcut(MenuItem::keySequence(item->shortcut()));
            action->setEnabled(item->isEnabled());
        });
        // Name and index are read from the item when the action is chosen, not when the menu is
        // built.
        connect(action, &QAction::triggered, action, [target, item] {
            MenuRouter::choose(target, item->name(), item->index());
        });
    }
    // The connections below belong to the menu and survive clear(), so they must be made only
    // once. If each fill made them again, one change would leave two refill connections, the next
    // four, and so on. The test comes after the loop so that a refill still rebuilds the entries.
    if (menu->property("wired").toBool())
        return;
    menu->setProperty("wired", true);
    // Menus are refreshed just before they show, as the enabling rule asks.
    connect(menu, &QMenu::aboutToShow, menu, [window] { MenuRouter::updateEnabling(window); });
    // With the menu as context, the connection ends when the window's bar is destroyed, though the
    // shared model lives on. Each window's menu has its own connection, so one change to the model
    // refills them all.
    connect(model, &MenuItem::entriesChanged, menu, [this, menu, model, window] {
        fillMenu(menu, model, window);
    });
}
