/*
 * Fetches the table of libzip functions through LazyLibrary, by library and entry-point name.
 */
#include "modules/LibZip.h"

#include "platform/core/LazyLibrary.h"

namespace LibZip {

const Functions& functions()
{
    return LazyLibrary::table<Functions>("parvelonde_zip", "parvelonde_zip_functions");
}

} // namespace LibZip
