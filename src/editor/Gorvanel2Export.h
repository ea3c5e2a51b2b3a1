#pragma once
// The export for Gorvanel2: the editor's whole list as dictionary data, a
// folder named after the data's PDF holding the page of each head word
// "ZuDicImage", the head words "ZuDicHeadWord" (each row's book page, then
// each row's contents as a search key), their number pattern "format", and the
// folder "mImg", which holds, when wanted, every page of the PDF as a PDF of
// its own in one zip. The folder is new, under a unique name, in a folder the
// user chooses.
#include "editor/SiblingExportJob.h"

namespace SiblingExports {

// The name of the Desktop folder that receives the page files once zipped.
inline const QString kGorvanel2Trash = QStringLiteral("Parvelonde2-trash-Please_Delete_This");

// The "Make Gorvanel2 Data" rows of the editor's Special popup: exports every
// row of job.rows; the range is not used. Returns true when the export was
// written and the closing message shown; false when the list has no book page,
// the user cancelled, or a failure was reported, and nothing was then written.
bool mMakeGorvanel2data(const SiblingExportJob& job);

// True when one of `rows` has a book-page label, whatever it is.
bool mCheckBookPageSection(const QList<EditorPageTable::Row>& rows);

} // namespace SiblingExports
