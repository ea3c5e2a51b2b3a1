/*
 * Hands each paint event to a replaceable handler, which gets a painter open on this widget and
 * its current size.
 */
#include "platform/PaintCanvas.h"

#include <QPainter>

PaintCanvas::PaintCanvas(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void PaintCanvas::setPaintHandler(PaintHandler handler)
{
    m_handler = std::move(handler);
    update();
}

void PaintCanvas::paintEvent(QPaintEvent*)
{
    if (!m_handler)
        return;
    QPainter painter(this);
    m_handler(painter, size());
}
