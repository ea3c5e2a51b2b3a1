#pragma once
// Moving a file, link or folder tree to another file system, where a rename
// cannot: the whole tree is copied first and the original removed only when
// the copy is complete, so a failure never leaves the items split between
// two places.
#include <filesystem>

namespace TreeCopy {

// Copies `from` to `to` (which must not exist) without following links, with
// hidden entries, permissions and modification times, then removes `from`.
// On a failed copy, what was copied is removed again (read-only folders of it
// included) and IOError is thrown; when the partial copy cannot be removed,
// the error says where it is. `from` is untouched. When only the removal of `from` fails, IOError says so; the copy
// is then complete at `to`.
void moveByCopy(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace TreeCopy
