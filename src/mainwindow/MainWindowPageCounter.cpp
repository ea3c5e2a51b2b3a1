// The page counter "k / c" of the tab in front, refreshed by Timer2.
#include "mainwindow/MainWindow.h"

#include "pageview/PagePane.h"
#include "platform/TabPanel.h"

#include <QLineEdit>

void MainWindow::Timer2_Action()
{
    const int t = PDFTb()->value();
    if (t == 0)
        return;
    // On the canvas, or on a tab whose PDF could not be opened, the counter
    // keeps its text instead of raising an error box twice a second.
    const QString counter = pagesOf(t) ? pagesOf(t)->pageCounterText() : QString();
    if (!counter.isEmpty())
        PageNumTF(t)->setText(counter);
}
