// Writing a data tab's package settings (PkgSettings.txt).
#include "mainwindow/MainWindow.h"

#include "data/DataObject.h"
#include "data/PkgSettings.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/WindowDataTab.h"
#include "platform/core/Errors.h"

void MainWindow::mWritePkgSettings(int tab)
{
    // While pProtectPref is set, the call returns before it looks up the tab, so handlers can run
    // without writing settings.
    if (pProtectPref)
        return;
    const std::shared_ptr<DataObject> data = dataTab(tab).data();
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(tab));
    // The wrapper lives only for this call.
    WindowDataTab controls(*this, tab);
    PkgSettings::mWritePkgSettings(*data, controls);
}
