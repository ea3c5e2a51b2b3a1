#pragma once
// A help label of the editor: blue, underlined text that reacts to the mouse.
// It tells what was pressed and released on it; the editor decides what help
// to show.
#include <QLabel>

class HelpLabel : public QLabel {
    Q_OBJECT
public:
    explicit HelpLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void mouseDown(int x, int y);
    void mouseUp(int x, int y);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
