// The page display beside the list: the selected row's page in the PDF view
// or on the page canvas (one page pane holds both), the fit, the zoom label,
// and the data's PDF reloaded or handed to its own program.
#include "editor/EditWindow.h"

#include "data/EditorPageTable.h"
#include "data/MissingPdfMessage.h"
#include "editor/DrawWin.h"
#include "editor/PalettePlace.h"
#include "pageview/PagePane.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QUrl>

namespace {

PagePane::Fit fitOf(int segment)
{
    return segment == 1 ? PagePane::Fit::Width : PagePane::Fit::Page;
}

} // namespace

void EditWindow::LB_Change()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    showPage(rows().text(row, EditorPageTable::PdfPageColumn).toInt());
    showSelectedContents();
}

bool EditWindow::LB_SortColumn(int)
{
    // A click on a heading never reorders the rows: their order is the PDF's.
    return true;
}

void EditWindow::showPage(int page)
{
    // A row beyond the PDF's last page (the list is longer than the PDF)
    // shows nothing.
    if (page < 1 || page > pPdfPageCount || !m_pages->hasPages())
        return;
    m_pages->setFit(fitOf(m_PageSizeSeg->selectedSegment()));
    m_pages->showPage(page - 1);
}

double EditWindow::pdfViewScale() const
{
    return m_PDFView->scaleFactor();
}

void EditWindow::mOpenPDF(const QString& pdf)
{
    mLoadPDF(pdf);
    // The palette (made and shown when there is none) comes up level with the
    // page, where the eye is when a data opens.
    PalettePlace::moveToEditor(*DrawWin::instance(), *this);
}

void EditWindow::mLoadPDF(const QString& pdf)
{
    // A PDF that cannot be opened leaves the display empty; the rows stay.
    m_pages->openPdf(pdf);
    // The whole page, whatever the scale the previous document was shown at.
    m_PDFView->setAutoScales(true);
    pPdfPageCount = m_pages->pageCount();
}

void EditWindow::reportUnreadablePdf()
{
    if (m_pages->hasPages())
        return;
    QString message = missingPdfMessage();
    if (!pObjPDFFi().isEmpty())
        message += QLatin1Char('\n') + pObjPDFFi();
    Dialogs::instance().message(message);
}

void EditWindow::SwitchModeCB_Action()
{
    SwitchViewMode();
}

void EditWindow::SwitchViewMode()
{
    // The display to show takes the other's place; the other is parked small
    // and hidden. Nothing is redrawn until the next row is shown.
    m_pages->switchView();
    pViewMode = m_pages->showsCanvas() ? 1 : 0;
    m_Label1->setVisible(pViewMode == 0);
}

void EditWindow::Timer1_Action()
{
    if (pViewMode != 0)
        return;
    m_RatioST->setText(QString::number(100.0 * pdfViewScale(), 'f', 1) + QStringLiteral(" %"));
}

void EditWindow::PageSizeSeg_Action(int segment)
{
    // The canvas takes the new fit at once; the PDF view with the next row.
    if (pViewMode == 1)
        m_pages->setFit(fitOf(segment));
}

void EditWindow::ReloardBV_Action()
{
    if (pViewMode != 0 || pObjPDFFi().isEmpty())
        return;
    mLoadPDF(pObjPDFFi());
    mCheckPageCount();
    reportUnreadablePdf();
}

void EditWindow::LaunchBV_Action()
{
    if (!pObjPDFFi().isEmpty())
        Dialogs::instance().openUrl(QUrl::fromLocalFile(pObjPDFFi()));
}
