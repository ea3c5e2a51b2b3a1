#pragma once
// The contents being entered for the editor's selected row, as the entry
// field ContentsTF and the text palette's line TA both show them. Each of the
// two writes what is typed into it here and follows what the other wrote, so
// that neither writes into the other: a change is announced with the side it
// came from, and a text set again unchanged announces nothing, which ends
// every echo.
//
// It also holds the palette's font and size, which the editor keeps while
// it is open, and carries what the palette asks of the editor (a row to type
// into, a step to the next or previous row): the palette knows no editor.
#include <QObject>
#include <QString>

class EntryText : public QObject {
    Q_OBJECT
public:
    enum class Side { Field, Palette };
    enum class Step { Next, Back };

    explicit EntryText(QObject* parent = nullptr) : QObject(parent) {}

    const QString& text() const { return m_text; }
    // The row is too long to edit: it is shown cut, read-only, on both sides.
    bool isReadOnly() const { return m_readOnly; }
    // Takes `text` as written on `side`; announces it when it differs.
    void write(const QString& text, Side side, bool readOnly = false);

    // The palette's requests; the editor answers them while it is open.
    void askForRow() { emit rowAsked(); }
    void askToStep(Step step) { emit stepAsked(step); }

    QString pDrawfont;   // the text palette's font
    int pDrawSize = 0;   // the text palette's text size

signals:
    void written(const QString& text, EntryText::Side side);
    // A row is wanted to type into: the first one when none is selected.
    void rowAsked();
    void stepAsked(EntryText::Step step);

private:
    QString m_text;
    bool m_readOnly = false;
};
