#pragma once
// A transparent control that its owner paints through a handler.
#include <QWidget>

#include <functional>

class QPainter;

class PaintCanvas : public QWidget {
    Q_OBJECT
public:
    using PaintHandler = std::function<void(QPainter& painter, const QSize& size)>;
    explicit PaintCanvas(QWidget* parent = nullptr);
    void setPaintHandler(PaintHandler handler);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PaintHandler m_handler;
};
