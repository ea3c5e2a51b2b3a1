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

} // namespace LazyLibrary
