/*
 * Holds the single shared PDF folder path, empty at start.
 */
#include "modules/ThisAppliModule.h"

namespace ThisAppliModule {

QString pPDFfolder;

} // namespace ThisAppliModule
