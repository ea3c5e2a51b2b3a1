// The PDF viewer closes with the editor. It is looked for among the open
// windows, so that closing the editor never makes a viewer only to close it.
#include "editor/EditWindow.h"

#include <QApplication>

void EditWindow::closePdfViewer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("PDFWindow") && window->isVisible())
            window->close();
    }
}
