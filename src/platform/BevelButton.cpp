#include "platform/BevelButton.h"

#include <QIcon>
#include <QPixmap>

BevelButton::BevelButton(QWidget* parent, Kind kind)
    : QToolButton(parent)
    , m_kind(kind)
{
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setFocusPolicy(Qt::NoFocus);
}

void BevelButton::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    setIcon(picture.isNull() ? QIcon() : QIcon(picture));
    setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
}

void BevelButton::nextCheckState()
{
    // A plain button keeps the pressed state that code gave it.
    if (m_kind == Kind::Toggle)
        QToolButton::nextCheckState();
}
