#pragma once
// Turns a file's clock back, as if it had lain untouched for a while: its
// last change (and access) is set `age` before now. A link is aged itself,
// not what it points at.
#include <QString>

#include <chrono>

namespace FileAge {

bool makeOld(const QString& path, std::chrono::hours age);

} // namespace FileAge
