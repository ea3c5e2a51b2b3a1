#pragma once
// Small helpers for a data's files: flags as "1"/"0" and a PDF's page count.
#include <QString>

namespace DataModule {

// "1" for true, "0" for false: the form of a flag in a package's settings file.
QString mDataMod_ConvertBooleanTo1or0(bool flag);

// The number of pages of the PDF at `pdfPath`; 0 for no path and for a file
// that is not a readable PDF. Nothing of the document stays open afterwards.
int mDataMod_GetPDFpagecount(const QString& pdfPath);

} // namespace DataModule
