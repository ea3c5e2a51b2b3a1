// Find in the PDF: Return in a tab's find field shows the next occurrence of
// its text after the view's selection, highlighted; after the last one the
// view goes back to the first page so that the next Return starts over.
#include "mainwindow/MainWindow.h"

#include "pageview/PagePane.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"

#include <QLineEdit>

namespace {

// Whether a key's text is the Return or Enter key: made only of line ends.
// Keys without text (arrows, modifiers) are not line ends.
bool isLineEndKey(const QString& keyText)
{
    if (keyText.isEmpty())
        return false;
    QString rest = keyText;
    rest.remove(QLatin1Char('\r'));
    rest.remove(QLatin1Char('\n'));
    return rest.isEmpty();
}

} // namespace

bool MainWindow::FindTF_KeyDown(int index, const QString& keyText)
{
    if (isLineEndKey(keyText))
        mPDFtb_mSearch(index);
    // The field handles every key as usual; the focus stays in it.
    return false;
}

bool MainWindow::_PDFFind_Action()
{
    const int t = PDFTb()->value();
    if (t == 0)
        return true;
    QLineEdit* field = FindTF(t);
    field->selectAll();
    field->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void MainWindow::mPDFtb_mSearch(int a)
{
    PagePane* pages = pagesOf(a);
    if (!pages || !pages->hasPages())
        throw NilObjectError(QStringLiteral("NilObjectException: this data has no PDF document."));
    // The field of the page shown, which is the one that received the key.
    pages->findNext(FindTF(TB()->value())->text());
}
