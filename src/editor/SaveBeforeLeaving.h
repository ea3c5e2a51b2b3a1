#pragma once
// The one rule for rows not yet saved when the editor leaves its data (to
// close, to quit, to open or make another data): they are saved to the
// package's Data.txt; when that cannot be done (the package folder was moved
// away, the disk is full or gone) the user is told why and chooses a way on.
// Nothing typed is thrown away unless the user chooses it.
class EditorDocument;

namespace SaveBeforeLeaving {

// Saves `document` when it holds changes. When the save fails, asks the user
// to save the rows in another file, to go on without saving, or to stay.
// True when the data may be left; false when the user chose to stay.
bool run(EditorDocument& document);

} // namespace SaveBeforeLeaving
