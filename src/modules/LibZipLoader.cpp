#include "modules/LibZip.h"

#include "platform/core/LazyLibrary.h"

namespace LibZip {

const Functions& functions()
{
    static const Functions* loaded = nullptr;
    if (!loaded) {
        using Entry = const Functions* (*)();
        loaded = reinterpret_cast<Entry>(LazyLibrary::resolve("parvelonde_zip", "parvelonde_zip_functions"))();
    }
    return *loaded;
}

} // namespace LibZip
