/*
 * An overlong string is cut twice by the same function: to the fixed cap before Qt converts it for
 * display, then to the cell's width once the style option carries a rectangle.
 */
#include "platform/ElidingItemDelegate.h"

#include <QStyleOptionViewItem>

namespace {

// Room for the margins and a few glyphs that overhang.
constexpr int kSlack = 16;

} // namespace

ElidingItemDelegate::ElidingItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QString ElidingItemDelegate::shownText(const QString& text, int width)
{
    // A width of 100 gives a limit of 116, a width of 5000 the cap of 4096, and a zero or negative
    // width still leaves 16; the ellipsis comes on top.
    const qsizetype limit = qBound(kSlack, width + kSlack, kMaxShownCharacters);
    if (text.size() <= limit)
        return text;
    qsizetype cut = limit;
    // A surrogate pair is never split in two.
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QChar(0x2026);
}

QString ElidingItemDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.size() > kMaxShownCharacters)
            return QStyledItemDelegate::displayText(shownText(text, kMaxShownCharacters), locale);
    }
    return QStyledItemDelegate::displayText(value, locale);
}

void ElidingItemDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    if (option->features & QStyleOptionViewItem::HasDisplay)
        option->text = shownText(option->text, option->rect.isValid() ? option->rect.width() : kMaxShownCharacters);
}
