#include "modules/StringModule.h"

namespace StringModule {

void mStrMod_OpenThisModule()
{
}

} // namespace StringModule
