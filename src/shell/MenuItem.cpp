/*
 * Holds one entry of the menu model and reports its changes by signal, so that whatever displays
 * it can follow. The setters stay silent when the value is unchanged, which lets the enabling pass
 * run over the whole bar without causing needless updates. A menu keeps its children in display
 * order and becomes their QObject parent. Shortcuts are stored as text and parsed into a key
 * sequence only on request.
 */
#include "shell/MenuItem.h"

MenuItem::MenuItem(Kind kind, const QString& name, const QString& text, const QString& shortcut,
                   int index, QObject* parent)
    : QObject(parent)
    , m_kind(kind)
    , m_name(name)
    , m_text(text)
    , m_shortcut(shortcut)
    , m_index(index)
{
    setObjectName(name);
}

bool MenuItem::isCommand() const
{
    return m_kind == Kind::Command || m_kind == Kind::Quit || m_kind == Kind::ApplicationMenu;
}

void MenuItem::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    emit changed();
}

void MenuItem::setShortcut(const QString& shortcut)
{
    if (shortcut == m_shortcut)
        return;
    m_shortcut = shortcut;
    emit changed();
}

void MenuItem::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit changed();
}

void MenuItem::append(MenuItem* item)
{
    item->setParent(this);
    m_entries.append(item);
    emit entriesChanged();
}

void MenuItem::remove(MenuItem* item)
{
    if (m_entries.removeOne(item)) {
        // The signal goes out while the item still exists, so a listener can let go of it first;
        // deleteLater then destroys it once control returns to the event loop.
        emit entriesChanged();
        item->deleteLater();
    }
}

QKeySequence MenuItem::keySequence(const QString& shortcut)
{
    if (shortcut.isEmpty())
        return {};
    int modifiers = 0;
    int key = 0;
    // "Cmd+Shift+LeftArrow" gives three parts: the first two set modifier bits and the last names
    // the key. An unknown word in either role yields an empty sequence.
    const QStringList parts = shortcut.split(QLatin1Char('+'));
    for (int i = 0; i < parts.size(); ++i) {
        const QString part = parts[i].trimmed().toLower();
        const bool last = i == parts.size() - 1;
        if (!last) {
            if (part == QLatin1String("cmd"))
                modifiers |= Qt::ControlModifier;
            else if (part == QLatin1String("shift"))
                modifiers |= Qt::ShiftModifier;
            else if (part == QLatin1String("option"))
                modifiers |= Qt::AltModifier;
            else
                return {};
            continue;
        }
        if (parts.size() == 1 && part.startsWith(QLatin1String("cmd"))) {
            // "Cmd2": a Windows-menu item's shortcut.
            const QString digits = part.mid(3);
            // "Cmd2" leaves "2" and passes; "Cmd12" leaves "12" and gets no key.
            if (digits.size() != 1 || !digits[0].isDigit())
                return {};
            modifiers |= Qt::ControlModifier;
            key = Qt::Key_0 + digits[0].digitValue();
        } else if (part == QLatin1String("leftarrow")) {
            key = Qt::Key_Left;
        } else if (part == QLatin1String("rightarrow")) {
            key = Qt::Key_Right;
        } else if (part == QLatin1String("uparrow")) {
            key = Qt::Key_Up;
        } else if (part == QLatin1String("downarrow")) {
            key = Qt::Key_Down;
        } else if (part.size() == 1 && part[0].isLetter()) {
            // The part is already lower case, so "c" gives offset 2 and Qt::Key_C.
            key = Qt::Key_A + (part[0].unicode() - 'a');
        } else if (part.size() == 1 && part[0].isDigit()) {
            key = Qt::Key_0 + part[0].digitValue();
        } else {
            return {};
        }
    }
    if (key == 0)
        return {};
    return QKeySequence(QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key)));
}
