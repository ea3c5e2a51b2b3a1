#pragma once
// What a save cut short leaves behind: its SaveTemporary, when the program
// was killed or the machine stopped in the middle of the save. Such a file is
// removed only when all of this proves it a leftover of the program's own:
// its name carries the save's mark, it is a plain file (no link) of the user
// running the program, it was last written long ago (a day), and no writer
// holds its lock. A file another running instance is writing is therefore
// never touched, and any file without the mark stays, whatever its name.
#include <QString>

#include <chrono>

namespace SaveLeftovers {

// How long a marked file must have lain unchanged to count as abandoned: far
// longer than any save takes.
constexpr std::chrono::hours kAbandonedAfter{24};

// Removes the leftovers that lie directly in `folder` (not below it).
// Returns how many files were removed; a folder that cannot be read, or an
// empty name, is left as it is.
int removeIn(const QString& folder);

} // namespace SaveLeftovers
