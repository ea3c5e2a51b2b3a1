#pragma once
// A control array of the main window: the controls that exist once per tab
// under one name. Member i belongs to tab i and is named "Name(i)" so that
// tests and tools find it by objectName. Members are only added, at the next
// index; member 0 is the template that the form builds.
#include "platform/core/Errors.h"

#include <QList>
#include <QPointer>
#include <QString>

template <class Control>
class ControlArray {
public:
    explicit ControlArray(const QString& name)
        : m_name(name)
    {
    }

    QString name() const { return m_name; }
    int count() const { return int(m_members.size()); }

    // Registers `member` under the next index, names it, and returns the index.
    int add(Control* member)
    {
        const int index = count();
        member->setObjectName(QStringLiteral("%1(%2)").arg(m_name).arg(index));
        m_members.append(member);
        return index;
    }

    // Takes away the members from `index` on (a tab whose build failed); those
    // still alive go with the next turn of the event loop.
    void removeFrom(int index)
    {
        while (count() > qMax(index, 0)) {
            if (Control* member = m_members.takeLast()) {
                member->hide();
                member->deleteLater();
            }
        }
    }

    // Member `index`; raises OutOfRangeError when the array has no such member,
    // so that a command on a missing tab stops with a report instead of a crash.
    Control* at(int index) const
    {
        if (index < 0 || index >= count() || !m_members.at(index))
            throw OutOfRangeError(QStringLiteral("%1(%2) does not exist.").arg(m_name).arg(index));
        return m_members.at(index);
    }

    // The index of `member` in the array; -1 when it is not a member.
    int indexOf(const QObject* member) const
    {
        for (int i = 0; i < count(); ++i) {
            if (m_members.at(i) == member)
                return i;
        }
        return -1;
    }

private:
    QString m_name;
    QList<QPointer<Control>> m_members;
};
