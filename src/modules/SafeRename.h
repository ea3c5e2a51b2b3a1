#pragma once
// A rename that never replaces an item which turned up at the new name.
#include <QString>

#include <system_error>

namespace SafeRename {

// Renames `from` to `to`; an empty error on success, file_exists when `to`
// is taken, cross_device_link when the two lie on different file systems.
std::error_code renameWithoutReplacing(const QString& from, const QString& to);

} // namespace SafeRename
