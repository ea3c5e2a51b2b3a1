#pragma once
// The menu items' states after the menu bar has been brought up to date for
// a window: "name" when enabled, "-name" when disabled.
#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"

#include <QStringList>

// The twelve items a main window enables, in the order of its enable event.
inline const QStringList kEnabledByWindow{
    "FileExportData", "FileExportInde", "ListExportasbookmark", "PDFBack", "PDFDown", "PDFFind",
    "PDFGoback",      "PDFGoforward",   "PDFNext",              "PDFUp",   "TabLeft", "TabRight"};

inline QStringList menuStates(QWidget* window, const QStringList& names)
{
    MenuRouter::updateEnabling(window);
    QStringList result;
    for (const QString& name : names) {
        MenuItem* item = MainMenuBar::instance()->find(name);
        result << (item && item->isEnabled() ? name : QLatin1Char('-') + name);
    }
    return result;
}
