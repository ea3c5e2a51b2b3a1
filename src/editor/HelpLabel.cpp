/*
 * Styles a label as a link and turns presses and releases of any mouse button into signals with
 * whole-pixel positions relative to the label.
 */
#include "editor/HelpLabel.h"

#include <QMouseEvent>

HelpLabel::HelpLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    setCursor(Qt::PointingHandCursor);
}

void HelpLabel::mousePressEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseDown(at.x(), at.y());
    // Accepting keeps the press from passing on to the parent widget.
    event->accept();
}

void HelpLabel::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    emit mouseUp(at.x(), at.y());
    event->accept();
}
