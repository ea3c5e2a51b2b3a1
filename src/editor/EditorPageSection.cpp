// The page display beside the list: the selected row's page in the PDF view
// or on the page canvas (one page pane holds both), the fit, the zoom label,
// and the data's PDF reloaded or handed to its own program.
#include "editor/EditorPageSection.h"

#include "editor/EditWindow.h"
#include "editor/EditorControls.h"
#include "editor/EditorRowsSection.h"
#include "data/EditorDocument.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "shell/AppContext.h"
#include "shell/AppResources.h"
#include "pageview/NewSmartCanvas.h"

#include "data/EditorPageTable.h"
#include "data/MissingPdfMessage.h"
#include "editor/DrawWin.h"
#include "editor/PalettePlace.h"
#include "pageview/PagePane.h"
#include "platform/PageView.h"
#include "platform/SegmentedControl.h"
#include "platform/core/Dialogs.h"

#include <QCheckBox>
#include <QTimer>
#include <QLabel>
#include <QUrl>

namespace {

PagePane::Fit fitOf(int segment)
{
    return segment == 1 ? PagePane::Fit::Width : PagePane::Fit::Page;
}

} // namespace

using namespace EdgeLocks;
using namespace EditorControls;

EditorPageSection::EditorPageSection(EditWindow& window)
    : EditorSection(window)
{
    m_PDFView = place(new PageView, m_window.content(), {513, 32, 484, 567}, Left | Top | Right | Bottom,
                      QStringLiteral("PDFView"));
    // The hint takes two lines between "Close" and the ratio, which leave it
    // too little room for one.
    QLabel* hint = label(QStringLiteral(" Swipe to change the pdf size."), Qt::AlignRight | Qt::AlignVCenter, true);
    hint->setStyleSheet(QStringLiteral("color: red;"));
    hint->setWordWrap(true);
    m_Label1 = place(hint, m_window.content(), {597, 1, 147, 30}, kTopRight, QStringLiteral("Label1"));
    QLabel* ratio = label(QStringLiteral("100 %"), Qt::AlignRight | Qt::AlignVCenter);
    ratio->setStyleSheet(QStringLiteral("color: red;"));
    m_RatioST = place(ratio, m_window.content(), {746, 5, 48, 20}, kTopRight, QStringLiteral("RatioST"));

    m_Timer1 = new QTimer(&m_window);
    m_Timer1->setObjectName(QStringLiteral("Timer1"));
    m_Timer1->setInterval(500);
    m_Timer1->start();

    auto* segments = new SegmentedControl;
    segments->addSegment(AppResources::cmd_FillHeight(), 33);
    segments->addSegment(AppResources::cmd_FillWidth(), 33);
    segments->setSelectedSegment(0);
    m_PageSizeSeg = place(segments, m_window.content(), {799, 4, segments->width(), segments->height()}, kTopRight,
                          QStringLiteral("PageSizeSeg"));
    m_ReloardBV = place(bevel(QStringLiteral("Reloard")), m_window.content(), {873, 3, 60, 22}, kTopRight,
                        QStringLiteral("ReloardBV"));
    m_LaunchBV = place(bevel(QStringLiteral("Launch")), m_window.content(), {935, 3, 60, 22}, kTopRight,
                       QStringLiteral("LaunchBV"));
    // Both act on the open data's PDF: with none they wait.
    m_ReloardBV->setEnabled(false);
    m_LaunchBV->setEnabled(false);

    // Read for its value only, never seen: it lies beyond the window's right edge.
    m_AntiAliasCB = place(new QCheckBox(QStringLiteral("antialias")), m_window.content(), {1052, 135, 90, 20},
                          kTopLeft, QStringLiteral("AntiAliasCB"));
    m_AntiAliasCB->hide();
    // The canvas waits beyond the right edge, hidden, until "Canvas" gives it
    // the PDF view's place.
    m_ViewCanvas = place(new NewSmartCanvas, m_window.content(), {1144, 109, 0, 0}, Left | Top | Right | Bottom,
                         QStringLiteral("ViewCanvas"));
    m_ViewCanvas->hide();
    m_ViewCanvas->setEnabled(false);
    m_ViewCanvas->setFocusPolicy(Qt::NoFocus);
    m_pages = new PagePane(m_PDFView, m_ViewCanvas, m_window.content(), &m_window);
    m_PDFView->setAccessibleName(QStringLiteral("PDF"));
    // The segments show pictures only.
    m_PageSizeSeg->segment(0)->setAccessibleName(QStringLiteral("Fit the page"));
    m_PageSizeSeg->segment(1)->setAccessibleName(QStringLiteral("Fit the width"));
    // Tab takes the tools of the top row before the display under them.
    QWidget::setTabOrder(m_LaunchBV, m_PDFView);
}

void EditorPageSection::wire()
{
    connect(m_ReloardBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { ReloardBV_Action(); }); });
    connect(m_LaunchBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { LaunchBV_Action(); }); });
    connect(m_Timer1, &QTimer::timeout, this, [this] { AppContext::guarded([this] { Timer1_Action(); }); });
    connect(m_PageSizeSeg, &SegmentedControl::segmentPressed, this,
            [this](int segment) { AppContext::guarded([this, segment] { PageSizeSeg_Action(segment); }); });
}

void EditorPageSection::showPage(int page)
{
    // A row beyond the PDF's last page (the list is longer than the PDF)
    // shows nothing.
    if (page < 1 || page > m_window.document().pdfPageCount() || !m_pages->hasPages())
        return;
    m_pages->setFit(fitOf(m_PageSizeSeg->selectedSegment()));
    m_pages->showPage(page - 1);
}

double EditorPageSection::pdfViewScale() const
{
    return m_PDFView->scaleFactor();
}

void EditorPageSection::mOpenPDF(const QString& pdf)
{
    mLoadPDF(pdf);
    // The palette (made and shown when there is none) comes up level with the
    // page, where the eye is when a data opens.
    PalettePlace::moveToEditor(*DrawWin::instance(), m_window);
}

void EditorPageSection::mLoadPDF(const QString& pdf)
{
    // A PDF that cannot be opened leaves the display empty; the rows stay.
    m_pages->openPdf(pdf);
    // The whole page, whatever the scale the previous document was shown at.
    m_PDFView->setAutoScales(true);
    m_window.document().setPdfPageCount(m_pages->pageCount());
}

void EditorPageSection::enablePdfButtons()
{
    const bool hasPdf = !m_window.document().pdf().isEmpty();
    m_ReloardBV->setEnabled(hasPdf);
    m_LaunchBV->setEnabled(hasPdf);
}

void EditorPageSection::reportUnreadablePdf()
{
    if (m_pages->hasPages())
        return;
    QString message = missingPdfMessage();
    if (!m_window.document().pdf().isEmpty())
        message += QLatin1Char('\n') + m_window.document().pdf();
    Dialogs::instance().message(message);
}

void EditorPageSection::SwitchViewMode()
{
    // The display the box asks for takes the other's place; the other is
    // parked small and hidden. Nothing is redrawn until the next row is shown.
    if (m_pages->showsCanvas() != m_window.SwitchModeCB()->isChecked())
        m_pages->switchView();
    pViewMode = m_pages->showsCanvas() ? 1 : 0;
    m_Label1->setVisible(pViewMode == 0);
}

void EditorPageSection::Timer1_Action()
{
    if (pViewMode != 0)
        return;
    m_RatioST->setText(QString::number(100.0 * pdfViewScale(), 'f', 1) + QStringLiteral(" %"));
}

void EditorPageSection::PageSizeSeg_Action(int segment)
{
    // The canvas takes the new fit at once; the PDF view with the next row.
    if (pViewMode == 1)
        m_pages->setFit(fitOf(segment));
}

void EditorPageSection::ReloardBV_Action()
{
    if (pViewMode != 0 || m_window.document().pdf().isEmpty())
        return;
    mLoadPDF(m_window.document().pdf());
    m_window.rowsSection().mCheckPageCount();
    reportUnreadablePdf();
}

void EditorPageSection::LaunchBV_Action()
{
    if (!m_window.document().pdf().isEmpty())
        Dialogs::instance().openUrl(QUrl::fromLocalFile(m_window.document().pdf()));
}
