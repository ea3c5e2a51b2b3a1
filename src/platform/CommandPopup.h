#pragma once
// A popup menu whose rows are commands: choosing a row runs something, so a
// row counts as chosen only when the user picks it from the open list (a
// click on it, or Return on it). The wheel, the arrow keys and typed letters
// over the closed popup never change it; the arrow keys, Space and Return
// open the list. Rows named "-" are separators that cannot be chosen, not
// even by a click that misses its row and lands on one.
//
// A click does not give the popup the keyboard focus: what the user was
// typing in keeps it. The popup shows no row until the owner sets one.
#include <QComboBox>
#include <QStringList>

class CommandPopup : public QComboBox {
    Q_OBJECT
public:
    explicit CommandPopup(QWidget* parent = nullptr);

    // Appends `rows`, each "-" as a separator.
    void addRows(const QStringList& rows);

    void showPopup() override;
    void hidePopup() override;

signals:
    // The user picked `row` from the open list; emitted also when it was the
    // row shown already, so that a refused command can be chosen again.
    void rowChosen(int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;

private:
    // The open list has just been closed: an activation now comes from it.
    bool m_listClosing = false;
};
