#pragma once
// What a save cut short leaves behind. The atomic save (AtomicSave) writes
// into a temporary file beside the one it replaces, named after it with "."
// and six random letters ("PkgSettings.txt.qWeRtY"); when the program is
// killed or the machine stops in the middle of a save, that file stays. The
// next start removes such files, and only them: a file is taken for one only
// when it lies next to a file that the program saves, carries exactly that
// name, a dot and six letters, and those letters are no plain word a user
// might have chosen ("backup", "BACKUP", "Backup").
#include <QString>
#include <QStringList>

namespace SaveLeftovers {

// True when `name` is a leftover of a save of the file `savedName`.
bool isLeftoverOf(const QString& name, const QString& savedName);

// Removes from `folder` the leftovers of saves of `savedNames`; with an empty
// list, of any file the folder holds or held (a folder that is the program's
// own, such as the preference folder). Links and folders are never removed.
// Returns how many files were removed; a folder that cannot be read is left
// as it is.
int removeIn(const QString& folder, const QStringList& savedNames = {});

} // namespace SaveLeftovers
