// The camera button hands a picture of the tab's page view to the capture
// window; the 5K option (a marker file in the preference folder) asks for a
// double-size capture that is then halved.
#include "mainwindow/MainWindow.h"

#include "pageview/NewSmartCanvas.h"
#include "shell/AppContext.h"
#include "mainwindow/DataTab.h"
#include "modules/AtomicSave.h"
#include "platform/PageView.h"
#include "platform/core/Errors.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The marker whose presence alone switches the option on.
QString fiveKMarker()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        throw NilObjectError(QStringLiteral("NilObjectException: there is no preference folder."));
    return QDir(app->pPrefFolder).filePath(QStringLiteral("5K"));
}

} // namespace

void MainWindow::FiveKCB_Open()
{
    if (QFileInfo::exists(fiveKMarker()))
        FiveKCB()->setChecked(true);
}

void MainWindow::FiveKCB_Action()
{
    const QString marker = fiveKMarker();
    // Only a ticked box is on; a partly checked one counts as off.
    if (FiveKCB()->checkState() != Qt::Checked) {
        QFile::remove(marker);
        return;
    }
    AtomicSave::mWrite(marker, "This computer has a 5K screen.\n");
}

void MainWindow::CameraBV_Action(int index)
{
    // The page the tab shows is captured: its PDF view, or its page canvas
    // while the canvas stands in the view's place (the PDF view is then parked
    // out of sight at a few points' size). The widget itself is captured, not
    // a fixed rectangle of the screen, so the picture is exactly the page
    // whatever the window's place.
    QWidget* shown = dataTab(index).showsCanvas() ? static_cast<QWidget*>(ViewCanvas(index))
                                                  : static_cast<QWidget*>(PDFView(index));
    if (AppContext* app = AppContext::instance())
        app->showCaptureOf(shown, FiveKCB()->checkState() == Qt::Checked);
}
