// The launch button opens the tab's PDF with the program the desktop assigns
// to it; the file page shows the maker's logo and the program's version.
#include "mainwindow/MainWindow.h"

#include "shell/AppContext.h"
#include "shell/AppResources.h"
#include "data/DataObject.h"
#include "mainwindow/DataTab.h"
#include "data/MissingPdfMessage.h"
#include "platform/core/Dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QUrl>

void MainWindow::LaunchBV_Action(int index)
{
    // The button's own tab, which is the tab shown.
    const std::shared_ptr<DataObject> data = index < m_tabs.size() ? dataTab(index).data() : nullptr;
    const QString pdf = data ? data->PDFFi : QString();
    if (pdf.isEmpty() || !QFileInfo::exists(pdf)) {
        Dialogs::instance().message(missingPdfMessage());
        return;
    }
    Dialogs::instance().openUrl(QUrl::fromLocalFile(pdf));
}

void MainWindow::Canvas1_Paint(QPainter& g, const QSize& size)
{
    // Stretched over the whole canvas; the logo's proportions are not kept.
    const QPixmap logo = AppResources::Ostrel_Logo();
    if (logo.isNull())
        return;
    g.drawPixmap(QRect(QPoint(0, 0), size), logo, logo.rect());
}

void MainWindow::VersionST_Open()
{
    VersionST()->setText(QStringLiteral("Version %1.%2").arg(AppContext::MajorVersion).arg(AppContext::MinorVersion));
}
