// The page display beside the list: the selected row's page in the PDF view
// or on the page canvas, the fit, the zoom label, and the data's PDF reloaded
// or handed to its own program.
#include "editor/EditWindow.h"

#include "data/EditorPackage.h"
#include "data/EditorPageTable.h"
#include "platform/EdgeLocks.h"
#include "platform/SegmentedControl.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QUrl>

void EditWindow::LB_Change()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    showPage(m_rows->text(row, EditorPageTable::PdfPageColumn).toInt());
    pProtect = true;
    m_ContentsTF->setText(m_rows->contents(row));
    pProtect = false;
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
    if (pObjPDFFi.isEmpty() || page < 1 || page > pPdfPageCount)
        return;
}

double EditWindow::pdfViewScale() const
{
    return 1.0;
}

void EditWindow::mOpenPDF(const QString& pdf)
{
    mLoadPDF(pdf);
}

void EditWindow::mLoadPDF(const QString& pdf)
{
    pPdfPageCount = pdf.isEmpty() ? 0 : std::max(EditorPackage::pdfPageCount(pdf), 0);
}

void EditWindow::SwitchModeCB_Action()
{
    SwitchViewMode();
}

void EditWindow::SwitchViewMode()
{
    // The display to show takes the other's place; the other is parked small and hidden.
    QWidget* shown = pViewMode == 0 ? m_PDFView : m_ViewCanvas;
    QWidget* next = pViewMode == 0 ? m_ViewCanvas : m_PDFView;
    const QRect place = shown->geometry();
    EdgeLocks::setGeometry(shown, QRect(0, 0, 5, 5));
    shown->hide();
    if (shown == m_ViewCanvas)
        shown->setEnabled(false);
    EdgeLocks::setGeometry(next, place);
    next->show();
    next->setEnabled(true);
    m_Label1->setVisible(next == m_PDFView);
    pViewMode = pViewMode == 0 ? 1 : 0;
}

void EditWindow::Timer1_Action()
{
    if (pViewMode != 0)
        return;
    m_RatioST->setText(QString::number(100.0 * pdfViewScale(), 'f', 1) + QStringLiteral(" %"));
}

void EditWindow::PageSizeSeg_Action(int)
{
}

void EditWindow::ReloardBV_Action()
{
    if (pViewMode != 0 || pObjPDFFi.isEmpty())
        return;
    mLoadPDF(pObjPDFFi);
}

void EditWindow::LaunchBV_Action()
{
    if (!pObjPDFFi.isEmpty())
        Dialogs::instance().openUrl(QUrl::fromLocalFile(pObjPDFFi));
}
