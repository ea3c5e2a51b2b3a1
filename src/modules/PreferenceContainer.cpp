/*
 * Settles the folder that holds the preferences, makes it if missing and keeps its path in
 * pFiMod_UserPrefContainer, which is empty until mFiMod_OpenThisModule has run. The base is the
 * preferences folder, else "Application Data" beside the Desktop, else the program's own folder.
 */
#include "modules/Fi_Module.h"

#include "platform/core/Dialogs.h"
#include "platform/core/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Fi_Module {

QString pFiMod_UserPrefContainer;

void mFiMod_OpenThisModule()
{
    QString base = UserFolders::preferences();
    if (base.isEmpty()) {
        const QString desktop = UserFolders::desktop();
        if (!desktop.isEmpty()) {
            // The Desktop's parent: "/home/a/Desktop" gives "/home/a".
            const QString home = QFileInfo(desktop).absolutePath();
            if (home.isEmpty()) {
                Dialogs::instance().message(
                    QStringLiteral("mFiMod_OpenThisModule::Application Dataフォルダが見つかりません。"));
                return;
            }
            // This folder need not exist yet: mkpath below makes missing parents too.
            base = home + QStringLiteral("/Application Data");
        } else {
            base = QCoreApplication::applicationDirPath();
        }
    }
    pFiMod_UserPrefContainer = QDir(base).absoluteFilePath(QStringLiteral("Ostrel_SoftWare"));
    if (pFiMod_UserPrefContainer.isEmpty()) {
        Dialogs::instance().message(QStringLiteral("Error: mFiMod_OpenThisModule "));
        return;
    }
    // A failed creation is met by whoever uses the folder next.
    if (!QFileInfo::exists(pFiMod_UserPrefContainer))
        QDir().mkpath(pFiMod_UserPrefContainer);
}

} // namespace Fi_Module
