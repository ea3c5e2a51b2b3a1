#pragma once
// The contents being entered for the editor's selected row, as the entry
// field ContentsTF and the text palette's line TA both show them. Each of the
// two writes what is typed into it here and follows what the other wrote, so
// that neither writes into the other: a change is announced with the side it
// came from, and a text set again unchanged announces nothing, which ends
// every echo.
//
// It also holds the palette's font and size, which the editor keeps while
// it is open.
#include <QObject>
#include <QString>

class EntryText : public QObject {
    Q_OBJECT
public:
    enum class Side { Field, Palette };

    explicit EntryText(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return m_text; }
    // The row is too long to edit: it is shown cut, read-only, on both sides.
    bool isReadOnly() const { return m_readOnly; }
    // Takes `text` as written on `side`; announces it when it differs.
    void write(const QString& text, Side side, bool readOnly = false);

    QString pDrawfont;   // the text palette's font
    int pDrawSize = 0;   // the text palette's text size

signals:
    void written(const QString& text, EntryText::Side side);

private:
    QString m_text;
    bool m_readOnly = false;
};
