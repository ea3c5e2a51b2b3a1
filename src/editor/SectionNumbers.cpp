/*
 * Builds, counts up and strips the section entries kept in a row's contents.
 */
#include "editor/SectionNumbers.h"

#include "modules/StringModule.h"
#include "platform/core/Numbers.h"

namespace SectionNumbers {

QString tag(const QString& number)
{
    return QStringLiteral("</§/_/") + number + QStringLiteral("/>");
}

QString tagged(const QString& number, const QString& contents)
{
    return tag(number) + contents;
}

QString next(const QString& number)
{
    return Numbers::writeNumber(Numbers::readNumber(number) + 1);
}

QString withoutFirstTag(const QString& contents)
{
    // The digits must reach right up to "/>": "</§/_/12/>" matches, "</§/_/2.5/>" does not.
    return StringModule::mStrMod_GrepMBS_Replace(contents, QStringLiteral("</§/_/\\d+/>"), {});
}

} // namespace SectionNumbers
