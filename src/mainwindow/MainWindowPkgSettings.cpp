// Writing a data tab's package settings (PkgSettings.txt).
#include "mainwindow/MainWindow.h"

#include "data/DataObject.h"
#include "data/PkgSettings.h"
#include "mainwindow/PerTab.h"
#include "platform/BevelButton.h"
#include "platform/core/Errors.h"

#include <QComboBox>
#include <QDir>
#include <QSaveFile>

void MainWindow::mWritePkgSettings(int tab)
{
    if (pProtectPref)
        return;
    const std::shared_ptr<DataObject>& data = perTab(pDataObjArr, tab, "pDataObjArr");
    if (!data || data->DataPackageFi.isEmpty())
        throw NilObjectError(QStringLiteral("Tab %1 has no package.").arg(tab));
    const QString text = QStringLiteral("%1\n%2\n%3\n%4\n")
                             .arg(SearchObjectPU(tab)->currentIndex())
                             .arg(SearchObjectPUNum(tab)->currentIndex())
                             .arg(PageSizeSeg(tab)->value() ? 1 : 0)
                             .arg(ShowIndexBV(tab)->value() ? 1 : 0);
    const QString path = QDir(data->DataPackageFi).filePath(PkgSettings::fileName());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw IOError(QStringLiteral("%1 could not be written.").arg(path));
}
