#pragma once
// Reading an element of a main window's per-tab array. A tab that has no
// element stops the command with OutOfRangeError (reported to the user)
// instead of reading past the array.
#include "platform/core/Errors.h"

#include <QList>
#include <QString>

template <class T>
T& perTab(QList<T>& array, int tab, const char* name)
{
    if (tab < 0 || tab >= array.size())
        throw OutOfRangeError(QStringLiteral("%1(%2) does not exist.").arg(QLatin1String(name)).arg(tab));
    return array[tab];
}

template <class T>
const T& perTab(const QList<T>& array, int tab, const char* name)
{
    if (tab < 0 || tab >= array.size())
        throw OutOfRangeError(QStringLiteral("%1(%2) does not exist.").arg(QLatin1String(name)).arg(tab));
    return array.at(tab);
}
