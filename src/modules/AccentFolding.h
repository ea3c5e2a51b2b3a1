#pragma once
// The program's fixed accent-folding table: which precomposed letter becomes
// which plain letters, small letters first, then capitals.
#include <span>

namespace AccentFolding {

struct Pair {
    char16_t letter;         // the accented letter (all lie in the Basic Multilingual Plane)
    const char* replacement; // one or two ASCII letters
};

std::span<const Pair> table();

} // namespace AccentFolding
