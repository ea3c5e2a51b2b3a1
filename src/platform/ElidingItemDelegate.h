#pragma once
// Draws a list's cells with their text cut to what the cell can show. Qt's
// own delegate lays out a cell's whole text before it elides it, at every
// paint and size query: a row of a few megabytes (a Data.txt line with no
// line ends) then freezes the window for seconds at each repaint. Here the
// text is cut first, to about as many characters as the cell is pixels wide,
// and an ellipsis marks the cut; the model's text stays whole.
#include <QStyledItemDelegate>

class ElidingItemDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // No cell shows more characters than this, whatever its width: a size
    // query (a column fitted to its contents) has no width to go by.
    static constexpr int kMaxShownCharacters = 4096;

    explicit ElidingItemDelegate(QObject* parent = nullptr);

    // The part of `text` a cell `width` pixels wide can show: at most one
    // character a pixel (no glyph is narrower), then "…" where it was cut.
    // A text that fits is returned as it is.
    static QString shownText(const QString& text, int width);

    // A text cut to kMaxShownCharacters before Qt's own preparation of it,
    // which passes over the whole text.
    QString displayText(const QVariant& value, const QLocale& locale) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};
