#pragma once
// Whether a chosen file is a PDF with pages, found without ever stopping the
// windows: a file that does not begin and end as a PDF does (a download cut
// short has no end) is refused from its first and last bytes, and the pages
// of the others are counted on a thread of their own, within a time limit,
// while the windows are held as during any long operation.
#include <QString>

#include <chrono>

namespace BookPdfCheck {

struct Finding {
    int pages = 0;    // its pages, when it is a PDF with pages
    QString problem;  // which file and why it is none; empty when it is one
};

// How long a count may take before the file is refused as one that cannot
// be checked.
inline constexpr std::chrono::seconds kTimeLimit {15};

// Looks at the regular file `file`, chosen as `chosen` (the name the user
// knows, used in the problem), as a PDF with pages.
Finding check(const QString& chosen, const QString& file, std::chrono::milliseconds limit = kTimeLimit);

} // namespace BookPdfCheck
