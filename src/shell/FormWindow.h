#pragma once
// The set-up that the main window and the data editor share: each is a
// QMainWindow with the shared menu bar, deleted once closed, whose form lies
// on a content area of a fixed starting size below the menu bar.
#include <QSize>
#include <QString>
#include <Qt>

class QMainWindow;
class QWidget;

namespace FormWindow {

// Gives `window` the shared menu bar, `objectName`, deletion on close,
// `flags` and `title`, and a content area named "content" of `contentSize`
// (its least size; it may grow to 32000 by 32000) as its central widget; the
// window is sized to hold it under the menu bar. Returns the content area.
QWidget* setUp(QMainWindow& window, const QString& objectName, Qt::WindowFlags flags, const QString& title,
               QSize contentSize);

} // namespace FormWindow
