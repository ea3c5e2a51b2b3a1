// A file name's extension: the text after its last ".".
#include "modules/Fi_Module.h"

namespace Fi_Module {

QString mFiMod_GetExtensionFromFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString mFiMod_RemoveExtesionFromFileName(const QString& name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

} // namespace Fi_Module
