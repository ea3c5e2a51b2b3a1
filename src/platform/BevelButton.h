#pragma once
// A button that carries a caption or a picture. It has two kinds:
// - a push button runs its command on a click and shows a pressed state
//   (value) that only code sets; it is no check box, so a screen reader
//   offers it as a button to press;
// - a toggle button flips its pressed state on every click and offers that
//   state as a checked state.
#include <QPixmap>
#include <QToolButton>

#include <functional>

class BevelButton : public QToolButton {
    Q_OBJECT
public:
    enum class Kind { Push, Toggle };
    explicit BevelButton(QWidget* parent = nullptr, Kind kind = Kind::Push);

    Kind kind() const { return m_kind; }
    bool value() const;
    void setValue(bool pressed);
    // The picture shown, returned as given: a shared picture keeps its
    // cacheKey(), so callers can tell which one a button shows.
    void setPicture(const QPixmap& picture);
    // A picture read only when the button is first shown (or asked for its
    // picture): a button that starts hidden costs no decoding at start.
    void setPicture(std::function<QPixmap()> readPicture);
    QPixmap picture() const;

protected:
    void showEvent(QShowEvent* event) override;

    void paintEvent(QPaintEvent* event) override;
    void nextCheckState() override;
    void checkStateSet() override;

private:
    Kind m_kind;
    bool m_pushValue = false;  // the pressed state of a push button
    // The state is being set by a click or by code. Any other change of a
    // toggle button's state (the Toggle action of assistive tools) is the
    // user's, and runs the button's command as a click does.
    bool m_clickOrCode = false;
    QPixmap m_picture;
    std::function<QPixmap()> m_readPicture;  // set until the picture is read
};
