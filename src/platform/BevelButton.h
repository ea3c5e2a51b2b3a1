#pragma once
// A button that carries a caption or a picture. Its pressed state (value) is
// set by code; a toggle button also flips it on every click.
#include <QPixmap>
#include <QToolButton>

class BevelButton : public QToolButton {
    Q_OBJECT
public:
    enum class Kind { Push, Toggle };
    explicit BevelButton(QWidget* parent = nullptr, Kind kind = Kind::Push);

    bool value() const { return isChecked(); }
    void setValue(bool pressed) { setChecked(pressed); }
    // The picture shown, returned as given: a shared picture keeps its
    // cacheKey(), so callers can tell which one a button shows.
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return m_picture; }

protected:
    void nextCheckState() override;

private:
    Kind m_kind;
    QPixmap m_picture;
};
