// A tab's pages and PDF: loading the PDF into the page view, showing a page,
// the page-size button, the switch between the PDF view and the page canvas,
// find in the PDF, the camera and the launch button.
#include "mainwindow/DataTab.h"

#include "data/DataObject.h"
#include "data/MissingPdfMessage.h"
#include "mainwindow/MainWindow.h"
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "shell/AppContext.h"
#include "shell/AppResources.h"
#include "platform/BevelButton.h"
#include "platform/PageView.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QUrl>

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

PagePane& DataTab::pane() const
{
    if (!m_pages)
        throw OutOfRangeError(QStringLiteral("PDFView(%1) does not exist.").arg(m_index));
    return *m_pages;
}

void DataTab::previousPage()
{
    if (!isFilePage() && m_pages)
        m_pages->step(-1);
}

void DataTab::nextPage()
{
    if (!isFilePage() && m_pages)
        m_pages->step(1);
}

void DataTab::loadPdf(const QString& pdf)
{
    const std::shared_ptr<DataObject> data = m_data;
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(m_index));
    PagePane& pages = pane();
    data->PDFFi = pdf;
    if (!pages.openPdf(pdf)) {
        // The tab is still built, with an empty view that ignores page commands.
        Dialogs::instance().message(QStringLiteral("PDFを開けませんでした。\nThe PDF could not be opened: ") + pdf);
    }
    pages.view()->setAntiAlias(m_window.AntiAliasCB()->isChecked());
    // The stored page size is the one the tab opens with; the page-size
    // button keeps it (its pressed state is what the settings store).
    const bool fitWidth = data->PkgPref.size() > 2 && data->PkgPref.at(2) == 1;
    BevelButton* button = m_controls.PageSizeSeg;
    button->setValue(fitWidth);
    button->setPicture(fitWidth ? AppResources::cmd_FillWidth() : AppResources::cmd_FillHeight());
    pages.setFit(fitWidth ? PagePane::Fit::Width : PagePane::Fit::Page);
}

PageView* DataTab::viewWithDocument() const
{
    return !isFilePage() && m_pages && m_pages->hasPages() ? m_pages->view() : nullptr;
}

void DataTab::showPage(qint64 n)
{
    // From the list and the search: the PDF view, even while the canvas shows.
    if (!isFilePage() && m_pages)
        m_pages->showPageInView(n);
}

// --- The tool row ------------------------------------------------------------------

void DataTab::applyFit()
{
    pane().applyFit();
}

void DataTab::pageSizeClicked()
{
    BevelButton* button = m_controls.PageSizeSeg;
    PagePane& pages = pane();
    PagePane::Fit fit = PagePane::Fit::Page;
    if (button->picture().cacheKey() == AppResources::cmd_FillWidth().cacheKey()) {
        button->setPicture(AppResources::cmd_FillHeight());
    } else {
        fit = PagePane::Fit::Width;
        button->setPicture(AppResources::cmd_FillWidth());
    }
    // The pressed state is what the package settings store: it follows the
    // choice, so that the tab opens next time as the user left it.
    button->setValue(fit == PagePane::Fit::Width);
    pages.setFit(fit);
    writeSettings();
}

void DataTab::switchViewMode()
{
    // The display follows the box: the handler may run again for a state
    // already shown.
    PagePane& pages = pane();
    if (pages.showsCanvas() != m_controls.CanvasCB->isChecked())
        pages.switchView();
    // The find field serves the PDF view only; the credits go for good once
    // a canvas has shown.
    if (pages.showsCanvas()) {
        m_window.Label3()->hide();
        m_controls.FindTF->hide();
    } else {
        m_controls.FindTF->show();
    }
}

bool DataTab::findKeyDown(const QString& keyText)
{
    if (isLineEndKey(keyText))
        findNext();
    // The field handles every key as usual; the focus stays in it.
    return false;
}

void DataTab::findNext()
{
    PagePane* pages = isFilePage() ? nullptr : m_pages;
    if (!pages || !pages->hasPages())
        throw NilObjectError(QStringLiteral("NilObjectException: this data has no PDF document."));
    pages->findNext(m_controls.FindTF->text());
}

void DataTab::capture()
{
    // The page the tab shows is captured: its PDF view, or its page canvas
    // while the canvas stands in the view's place (the PDF view is then parked
    // out of sight at a few points' size). The widget itself is captured, not
    // a fixed rectangle of the screen, so the picture is exactly the page
    // whatever the window's place.
    QWidget* shown = showsCanvas() ? static_cast<QWidget*>(m_controls.ViewCanvas)
                                   : static_cast<QWidget*>(m_controls.PDFView);
    if (AppContext* app = AppContext::instance())
        app->showCaptureOf(shown, m_window.FiveKCB()->checkState() == Qt::Checked);
}

void DataTab::launchPdf()
{
    const std::shared_ptr<DataObject> data = m_data;
    const QString pdf = data ? data->PDFFi : QString();
    if (pdf.isEmpty() || !QFileInfo::exists(pdf)) {
        Dialogs::instance().message(missingPdfMessage());
        return;
    }
    Dialogs::instance().openUrl(QUrl::fromLocalFile(pdf));
}
