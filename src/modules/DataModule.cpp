/*
 * Puts values about a data's files into plain forms, with 0 standing for a page count that cannot
 * be had.
 */
#include "modules/DataModule.h"

#include "modules/FileKinds.h"
#include "platform/core/QtPdfCalls.h"

#include <algorithm>

namespace DataModule {

QString mDataMod_ConvertBooleanTo1or0(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

int mDataMod_GetPDFpagecount(const QString& pdfPath)
{
    if (!FileKinds::isRegularFile(pdfPath))
        return 0;
    // A negative count is raised to 0, so callers never see one.
    return std::max(QtPdfCalls::pageCountOf(pdfPath), 0);
}

} // namespace DataModule
