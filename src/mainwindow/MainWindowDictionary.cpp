// Special > "DicAppWin search the word" > "of the PDF": the text selected in the
// page view of the tab in front is looked up in the dictionary window.
#include "mainwindow/MainWindow.h"

#include "platform/PageView.h"
#include "shell/AppContext.h"

bool MainWindow::_DicAppWinfromPDF_Action()
{
    // The file page has no page view; a view without a selection (hidden in
    // canvas mode or not) has nothing to look up.
    const int t = pCurrentIDIndex;
    if (t == 0)
        return true;
    PageView* view = pdfViewWithDocument(t);
    if (!view)
        return true;
    const PageSelection selection = view->currentSelection();
    if (!selection.isValid() || selection.text.isEmpty())
        return true;

    if (AppContext* app = AppContext::instance())
        app->lookUpInDictionary(selection.text);
    return true;
}
