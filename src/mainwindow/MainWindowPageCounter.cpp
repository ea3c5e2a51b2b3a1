// The page counter "k / c" of the tab in front, refreshed by Timer2.
#include "mainwindow/MainWindow.h"

#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QLineEdit>

void MainWindow::Timer2_Action()
{
    const int t = PDFTb()->value();
    if (t == 0 || pViewMode.value(t) == 1)
        return;
    // A tab whose PDF could not be opened has no page to count: its counter
    // keeps its text instead of raising an error box twice a second.
    PageView* view = pdfViewWithDocument(t);
    if (!view || view->currentPage() < 0)
        return;
    PageNumTF(t)->setText(QString::number(view->currentPage() + 1) + QStringLiteral(" / ")
                          + QString::number(view->pageCount()));
}
