// The file page's own controls and the status line: the maker's web page
// button, the 5K option (a marker file in the preference folder that asks the
// capture window for a double-size capture, then halved), the maker's logo,
// the program's version, and the status line that clears itself. The page
// panel TB is kept on the index of the tab panel.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "modules/AtomicSave.h"
#include "platform/CheckBoxes.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "shell/AppContext.h"
#include "shell/AppResources.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QUrl>

namespace {

// The maker's web page, opened by the button behind the file list; a build
// may name another with -DPARVELONDE_MAKER_WEB_PAGE="...".
#ifndef PARVELONDE_MAKER_WEB_PAGE
#define PARVELONDE_MAKER_WEB_PAGE "https://ostrel.example.org/"
#endif
const char* const makerWebPage = PARVELONDE_MAKER_WEB_PAGE;

// The marker whose presence alone switches the option on.
QString fiveKMarker()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pPrefFolder.isEmpty())
        throw NilObjectError(QStringLiteral("NilObjectException: there is no preference folder."));
    return QDir(app->pPrefFolder).filePath(QStringLiteral("5K"));
}

} // namespace

void MainWindow::URLBV_Action()
{
    Dialogs::instance().openUrl(QUrl(QString::fromLatin1(makerWebPage)));
}

void MainWindow::Timer1_Action()
{
    setStatusText(QString());
}

void MainWindow::setStatusText(const QString& text)
{
    StatusST()->setText(text);
    // The status line lies on the file page; a data tab shows the same text in
    // a line of its own, so that a message is seen whichever tab is in front.
    for (DataTab* tab : std::as_const(m_tabs))
        tab->setStatusText(text);
}

void MainWindow::FiveKCB_Open()
{
    if (QFileInfo::exists(fiveKMarker()))
        CheckBoxes::setQuietly(FiveKCB(), true);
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

void MainWindow::Canvas1_Paint(QPainter& g, const QSize& size)
{
    // Stretched over the whole canvas; the logo's proportions are not kept.
    // It is read at the canvas's size in device pixels.
    const QPixmap logo = AppResources::Ostrel_Logo((QSizeF(size) * g.device()->devicePixelRatioF()).toSize());
    if (logo.isNull())
        return;
    g.drawPixmap(QRect(QPoint(0, 0), size), logo, logo.rect());
}

void MainWindow::VersionST_Open()
{
    VersionST()->setText(QStringLiteral("Version %1.%2").arg(AppContext::MajorVersion).arg(AppContext::MinorVersion));
}
