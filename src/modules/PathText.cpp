/*
 * Joins plain text, so an empty folder gives "/name".
 */
#include "modules/PathText.h"

namespace PathText {

QString join(const QString& folder, const QString& name)
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

} // namespace PathText
