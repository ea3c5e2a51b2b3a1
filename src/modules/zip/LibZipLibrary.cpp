// The body of libparvelonde_zip.so: libzip's functions, for the program that
// loads it when it first needs one.
#include "modules/LibZip.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT const LibZip::Functions* parvelonde_zip_functions()
{
    static const LibZip::Functions functions {
        ::zip_close,
        ::zip_discard,
        ::zip_error_fini,
        ::zip_error_init_with_code,
        ::zip_error_strerror,
        ::zip_fclose,
        ::zip_file_add,
        ::zip_file_set_external_attributes,
        ::zip_file_set_mtime,
        ::zip_fopen_index,
        ::zip_fread,
        ::zip_get_name,
        ::zip_get_num_entries,
        ::zip_open,
        ::zip_register_progress_callback_with_state,
        ::zip_set_archive_comment,
        ::zip_set_file_compression,
        ::zip_source_buffer,
        ::zip_source_file,
        ::zip_source_free,
        ::zip_strerror,
    };
    return &functions;
}
