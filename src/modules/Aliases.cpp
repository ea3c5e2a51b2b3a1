// Aliases and bookmark files, made as symbolic links to the target.
#include "modules/Fi_Module.h"
#include "modules/Links.h"

#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QFileInfo>

namespace Fi_Module {

namespace {

void requireTargetAndFolder(const QString& target, const QString& folder)
{
    if (target.isEmpty() || folder.isEmpty())
        throw NilObjectError(QStringLiteral("No target or no folder was given for an alias."));
}

} // namespace

bool mFiMod_MakeMacAlias(const QString& target, const QString& folder)
{
    requireTargetAndFolder(target, folder);
    try {
        Links::makeLink(target, folder);
        return true;
    } catch (const IOError& error) {
        Dialogs::instance().message(QStringLiteral("Failed: ") + error.reason());
        return false;
    }
}

QString mFiMod_MakeAliasAt(const QString& target, const QString& folder)
{
    requireTargetAndFolder(target, folder);
    QString alias;
    try {
        alias = Links::makeLink(target, folder);
    } catch (const IOError&) {
        return {};   // this kind of alias reports nothing; the caller sees the empty path
    }
    UpdateItemInFinder(alias);
    return alias;
}

void UpdateItemInFinder(const QString& item)
{
    if (sendItemAE(QStringLiteral("fndr"), QStringLiteral("fupd"), QStringLiteral("MACS"),
                   QFileInfo(item).absolutePath()))
        sendItemAE(QStringLiteral("fndr"), QStringLiteral("fupd"), QStringLiteral("MACS"), item);
}

bool sendItemAE(const QString&, const QString&, const QString&, const QString&)
{
    // Linux file managers watch their folders themselves: there is no one to tell.
    return false;
}

bool FinderSupportsOSL()
{
    return false;
}

} // namespace Fi_Module
