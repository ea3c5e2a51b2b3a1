#pragma once
// The two kinds of document the program opens: PDF documents and data
// packages. A file dialog picks the types it shows by their names.
#include <QList>
#include <QString>

namespace FileTypes1 {

struct FileType {
    QString name;          // what a dialog filter names, compared without regard to case
    QString extension;     // with its dot: ".pdf"
    QString macType;       // four characters, or empty
    QString macCreator;    // four characters, or empty
    QString identifier;    // uniform type identifier, or empty
    bool imported = true;  // defined by other software, used but not claimed
};

// Registers the PDF type, then the package type. Called once before the
// application object is made; a second call changes nothing.
void _Initialize();

const FileType& PDF();
const FileType& Package();
// The registered types, in the order of registration.
const QList<FileType>& registered();

// The Qt name filter of a dialog whose filter names registered types, several
// names joined by ";" ("Application/Pdf" gives "application/pdf (*.pdf)");
// empty when it names none, which a dialog takes as "any file".
QString mNameFilter(const QString& typeNames);

} // namespace FileTypes1
