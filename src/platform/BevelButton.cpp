#include "platform/BevelButton.h"

#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyleOptionToolButton>
#include <QStylePainter>

BevelButton::BevelButton(QWidget* parent, Kind kind)
    : QToolButton(parent)
    , m_kind(kind)
{
    // Only the toggle kind is checkable: a checkable button is a check box
    // to assistive tools, whose one action toggles it and runs nothing.
    setCheckable(kind == Kind::Toggle);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Tab reaches it and Space presses it, with the style's focus frame; a
    // click leaves the focus where it was (in the field being typed in).
    setFocusPolicy(Qt::TabFocus);
}

bool BevelButton::value() const
{
    return m_kind == Kind::Toggle ? isChecked() : m_pushValue;
}

void BevelButton::setValue(bool pressed)
{
    if (m_kind == Kind::Toggle) {
        const QScopedValueRollback byCode(m_clickOrCode, true);
        setChecked(pressed);
        return;
    }
    if (m_pushValue == pressed)
        return;
    m_pushValue = pressed;
    update();
}

void BevelButton::nextCheckState()
{
    const QScopedValueRollback byClick(m_clickOrCode, true);
    QToolButton::nextCheckState();
}

void BevelButton::checkStateSet()
{
    QToolButton::checkStateSet();
    if (m_kind == Kind::Toggle && !m_clickOrCode)
        emit clicked(isChecked());
}

void BevelButton::setPicture(const QPixmap& picture)
{
    m_readPicture = nullptr;
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

void BevelButton::setPicture(std::function<QPixmap()> readPicture)
{
    setPicture(QPixmap());
    m_readPicture = std::move(readPicture);
    // The style decides the button's size hint; it is that of a picture
    // button from the start.
    setToolButtonStyle(m_readPicture ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextOnly);
}

QPixmap BevelButton::picture() const
{
    return m_readPicture ? m_readPicture() : m_picture;
}

void BevelButton::showEvent(QShowEvent* event)
{
    if (m_readPicture)
        setPicture(m_readPicture());
    QToolButton::showEvent(event);
}

void BevelButton::paintEvent(QPaintEvent* event)
{
    if (m_kind == Kind::Toggle || !m_pushValue) {
        QToolButton::paintEvent(event);
        return;
    }
    // A push button that code has set pressed is drawn as a checked one.
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.state |= QStyle::State_On;
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
}
