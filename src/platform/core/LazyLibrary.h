#pragma once
// A library of the program's own that is loaded the first time it is needed
// instead of at every start: what links a large outside library (libqpdf and
// its TLS and image libraries) goes into one, so that a start that never
// writes a PDF neither loads nor maps them. The libraries lie in the folder
// the build puts them in, or beside the program.
namespace LazyLibrary {

// The address of `symbol` in the library `name` (file lib<name>.so), loaded
// on the first call and kept. Throws PlatformError, naming the library and
// the reason, when it cannot be loaded or lacks the symbol.
void* resolve(const char* name, const char* symbol);

// The table of functions that the library `name` hands out through its entry
// point `entry` (a function without arguments that returns its address),
// loaded on the first call; a call that failed is tried again on the next.
template <typename Table>
const Table& table(const char* name, const char* entry)
{
    using Entry = const Table* (*)();
    static const Table* const loaded = reinterpret_cast<Entry>(resolve(name, entry))();
    return *loaded;
}

} // namespace LazyLibrary
