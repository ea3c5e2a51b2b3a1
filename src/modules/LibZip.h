#pragma once
// The functions of libzip the program calls, from a library loaded the first
// time one is needed (libparvelonde_zip.so, which links libzip; see
// LazyLibrary): a start then loads neither libzip nor the compression and
// crypto libraries it links. Each member has the type and the name of the
// libzip function it stands for.
#include <zip.h>

namespace LibZip {

struct Functions {
    decltype(&::zip_close) zip_close;
    decltype(&::zip_discard) zip_discard;
    decltype(&::zip_error_fini) zip_error_fini;
    decltype(&::zip_error_init_with_code) zip_error_init_with_code;
    decltype(&::zip_error_strerror) zip_error_strerror;
    decltype(&::zip_fclose) zip_fclose;
    decltype(&::zip_file_add) zip_file_add;
    decltype(&::zip_file_set_external_attributes) zip_file_set_external_attributes;
    decltype(&::zip_file_set_mtime) zip_file_set_mtime;
    decltype(&::zip_fopen_index) zip_fopen_index;
    decltype(&::zip_fread) zip_fread;
    decltype(&::zip_get_name) zip_get_name;
    decltype(&::zip_get_num_entries) zip_get_num_entries;
    decltype(&::zip_open) zip_open;
    decltype(&::zip_register_progress_callback_with_state) zip_register_progress_callback_with_state;
    decltype(&::zip_set_archive_comment) zip_set_archive_comment;
    decltype(&::zip_set_file_compression) zip_set_file_compression;
    decltype(&::zip_source_buffer) zip_source_buffer;
    decltype(&::zip_source_file) zip_source_file;
    decltype(&::zip_source_free) zip_source_free;
    decltype(&::zip_strerror) zip_strerror;
};

// The functions, from the library loaded on the first call. Throws
// PlatformError when it cannot be loaded.
const Functions& functions();

} // namespace LibZip

// The library's one entry point.
extern "C" const LibZip::Functions* parvelonde_zip_functions();
