#include "modules/DataModule.h"

#include "modules/FileKinds.h"

#include <QPdfDocument>

namespace DataModule {

QString mDataMod_ConvertBooleanTo1or0(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

int mDataMod_GetPDFpagecount(const QString& pdfPath)
{
    if (!FileKinds::isRegularFile(pdfPath))
        return 0;
    QPdfDocument document;
    if (document.load(pdfPath) != QPdfDocument::Error::None)
        return 0;
    return document.pageCount();
}

} // namespace DataModule
