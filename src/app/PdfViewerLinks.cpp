/*
 * Hands PDFWindow a set of callbacks that look each window up when called, so windows opened or
 * closed later are still answered for correctly.
 */
#include "app/PdfViewerLinks.h"

#include "app/App.h"
#include "editor/DrawWin.h"
#include "editor/EditWindow.h"
#include "editor/HelpWin.h"
#include "mainwindow/MainWindow.h"
#include "pdfviewer/PDFWindow.h"

#include <QPlainTextEdit>

void linkPdfViewer(App& app)
{
    PDFWindow::Neighbours links;
    // With no editor the answer is a null QRect, 0 by 0.
    links.editorFrame = [] {
        EditWindow* editor = EditWindow::existing();
        return editor ? editor->geometry() : QRect();
    };
    // Holds `app` by reference, so it must outlive the links.
    links.mainWindowFrame = [&app] {
        MainWindow* window = app.currentMainWindow();
        return window ? window->geometry() : QRect();
    };
    links.showHelp = [](const QString& text, int left) {
        HelpWin* help = HelpWin::instance();
        // Only the left edge is set; the height on screen stays.
        help->move(left, help->y());
        help->TA()->setPlainText(text);
        help->show();
    };
    links.showPalette = [](const QPoint& corner) {
        DrawWin* palette = DrawWin::instance();
        palette->move(corner);
        palette->show();
    };
    PDFWindow::setNeighbours(links);
}
