/*
 * Prepares a main window in a fixed order: menu bar, window attributes, content area, and last the
 * size that depends on both.
 */
#include "shell/FormWindow.h"

#include "shell/MainMenuBar.h"

#include <QMainWindow>
#include <QMenuBar>

namespace FormWindow {

QWidget* setUp(QMainWindow& window, const QString& objectName, Qt::WindowFlags flags, const QString& title,
               QSize contentSize)
{
    window.setMenuBar(MainMenuBar::instance()->menuBarFor(&window));
    window.setObjectName(objectName);
    window.setAttribute(Qt::WA_DeleteOnClose);
    window.setWindowFlags(flags);
    window.setWindowTitle(title);
    auto* content = new QWidget(&window);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(contentSize);
    content->setMaximumSize(32000, 32000);
    content->resize(contentSize);
    window.setCentralWidget(content);
    // menuBar() would make an empty bar if none had been set above. Content of 800 by 600 under a
    // bar 25 high gives a window of 800 by 625.
    window.resize(contentSize.width(), contentSize.height() + window.menuBar()->sizeHint().height());
    return content;
}

} // namespace FormWindow
