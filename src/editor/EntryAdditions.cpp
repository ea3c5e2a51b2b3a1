#include "editor/EntryAdditions.h"

#include <QStringList>

namespace EntryAdditions {

QString mAdd(const QString& prefix, const QString& suffix, const QString& item)
{
    if (item.isEmpty())
        return {};
    QString result = item;
    if (!prefix.isEmpty() && !result.startsWith(prefix, Qt::CaseInsensitive)) {
        // Markup that is not this prefix's is another kind of item: wrapping
        // it would nest one markup inside another.
        if (result.startsWith(QStringLiteral("<<")) || result.startsWith(QStringLiteral("</")))
            return result;
        result.prepend(prefix);
    }
    if (!suffix.isEmpty() && !result.endsWith(suffix, Qt::CaseInsensitive))
        result.append(suffix);
    return result;
}

QString addToText(const QString& prefix, const QString& suffix, const QString& text, int mode)
{
    if (mode == WholeItem)
        return mAdd(prefix, suffix, text);
    if (mode != CommaItems)
        return text;
    QStringList items = text.split(u',');
    for (QString& item : items)
        item = mAdd(prefix, suffix, item.trimmed());
    return items.join(QStringLiteral(", "));
}

} // namespace EntryAdditions
