#pragma once
// The program's one menu bar: eight menus whose items are found by name (and
// family members by name and index). It is built once; every window that shows
// it gets its own QMenuBar made from it (menuBarFor), which follows the model's
// changes: enabled states, Windows-menu members, texts and shortcuts.
#include "shell/MenuItem.h"

#include <QObject>

class QMenuBar;
class QMenu;
class QWidget;

class MainMenuBar : public QObject {
    Q_OBJECT
public:
    // The one bar, built on the first call.
    static MainMenuBar* instance();

    const QList<MenuItem*>& menus() const { return m_menus; }
    // An item at any depth by name (letter case ignored); for a family, its
    // member with index 0. nullptr when no item bears the name.
    MenuItem* find(const QString& name) const;
    // A family member by name and index; nullptr when none matches.
    MenuItem* find(const QString& name, int index) const;
    // Every command item of the bar, menus and submenus walked in display order.
    QList<MenuItem*> commandItems() const;
    // The number of entries under the eight menus (submenu entries included).
    int entryCount() const;

    // Appends a new member to an item family, after the family's last member,
    // with the next index; it stands in the same menu.
    MenuItem* appendFamilyMember(const QString& familyName, const QString& text,
                                 const QString& shortcut);
    // Removes an item from its menu.
    void removeItem(MenuItem* item);

    // A QMenuBar showing this model, for `window`. Choosing an item routes the
    // command through MenuRouter with `window` as the front window.
    QMenuBar* menuBarFor(QWidget* window);

private:
    MainMenuBar();
    void Constructor();
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();
    void Untitled4();
    void Untitled5();
    void Untitled6();
    void Untitled7();

    MenuItem* addMenu(const QString& name, const QString& text);
    MenuItem* add(const QString& menuName, MenuItem::Kind kind, const QString& name,
                  const QString& text, const QString& shortcut = {}, int index = -1);
    MenuItem* parentOf(MenuItem* item) const;
    void fillMenu(QMenu* menu, MenuItem* model, QWidget* window);

    QList<MenuItem*> m_menus;
};
