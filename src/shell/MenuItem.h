#pragma once
// One item of the shared menu model: a menu, a submenu title, a command, a
// separator, the quit item or the about item. Every window turns the model into
// its own QMenuBar and follows its changes.
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

class MenuItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Menu, Submenu, Command, Separator, Quit, ApplicationMenu };

    MenuItem(Kind kind, const QString& name, const QString& text, const QString& shortcut = {},
             int index = -1, QObject* parent = nullptr);

    Kind kind() const { return m_kind; }
    QString name() const { return m_name; }
    QString text() const { return m_text; }
    QString shortcut() const { return m_shortcut; }
    int index() const { return m_index; }   // -1 outside an item family
    bool isEnabled() const { return m_enabled; }
    bool isCommand() const;                  // chosen by the user: not a menu, submenu or separator
    const QList<MenuItem*>& entries() const { return m_entries; }

    void setText(const QString& text);
    void setShortcut(const QString& shortcut);
    void setEnabled(bool enabled);
    void append(MenuItem* item);
    void remove(MenuItem* item);

    // "Cmd+Shift+LeftArrow" and the like as a key sequence: Cmd is Control here,
    // Option is Alt; a letter's case adds no Shift. "Cmd" directly followed by one
    // digit is Control and that digit; longer numbers get no key.
    static QKeySequence keySequence(const QString& shortcut);

signals:
    void changed();
    void entriesChanged();

private:
    Kind m_kind;
    QString m_name;
    QString m_text;
    QString m_shortcut;
    int m_index;
    bool m_enabled = true;
    QList<MenuItem*> m_entries;
};
