#pragma once
// At start, what saves that were cut short left behind is removed from every
// place where the program saves: the preference folder (window places,
// settings), the data folder (the editor's pattern menu, the PDF viewer's
// settings), the Desktop (exported PDFs) and every package of the library,
// at any depth, whether the package is a folder or a link to one. What is
// removed, and what never is, SaveLeftovers alone decides.
#include <QString>

namespace SaveLeftoverSweep {

struct Places {
    QString prefFolder;
    QString dataFolder;
    QString library;
    QString desktop;
};

// Any place that is empty is passed over. Returns how many files went.
int run(const Places& places);

} // namespace SaveLeftoverSweep
