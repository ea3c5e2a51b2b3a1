// Writing a data tab's package settings (PkgSettings.txt).
#include "mainwindow/MainWindow.h"

#include "mainwindow/PerTab.h"
#include "platform/BevelButton.h"
#include "platform/core/Errors.h"

#include <QComboBox>
#include <QSaveFile>

void MainWindow::mWritePkgSettings(int tab)
{
    if (pProtectPref)
        return;
    const QString folder = perTab(pDataFolFi, tab, "pDataFolFi");
    if (folder.isEmpty())
        throw NilObjectError(QStringLiteral("The tab has no package."));
    const QString text = QStringLiteral("%1\n%2\n%3\n%4\n")
                             .arg(SearchObjectPU(tab)->currentIndex())
                             .arg(SearchObjectPUNum(tab)->currentIndex())
                             .arg(PageSizeSeg(tab)->value() ? 1 : 0)
                             .arg(ShowIndexBV(tab)->value() ? 1 : 0);
    QSaveFile file(folder + QStringLiteral("/PkgSettings.txt"));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw IOError(QStringLiteral("PkgSettings.txt could not be written: ") + file.errorString());
}
