#pragma once
// One row of the package manager's list: a package of the library and the
// kind and state of its PDF entry. The code reads and compares the enums and
// the paths; the texts the user sees are made from them only by the list's
// model (PackageTable).
#include <QString>

struct PackageRow {
    // What the package's PDF entry is.
    enum class Kind {
        None,    // no PDF entry
        Alias,   // a link, working or not
        Copy,    // a file (or any item other than a link) named like a PDF
        Error,   // the package cannot be read, or its entry vanished while it was read
    };
    // An alias's state, or what became of the last operation on the row.
    enum class State {
        Blank,          // a copy, no entry, or an entry that vanished
        Linked,         // an alias that reaches its original
        Unlinked,       // an alias whose original is gone
        Unreadable,     // a package folder that cannot be read (kind Error)
        LinkedFailed,   // relinking by name, or copy to alias, failed
        LinkFailed,     // linking a chosen PDF failed
        CopyFailed,     // alias to copy failed
        RemoveFailed,   // removing the PDF entry failed
    };

    QString name;        // the package folder's name, with its ".pkg" ending
    Kind kind = Kind::None;
    State state = State::Blank;
    QString pdfName;     // the PDF entry's name; empty when there is none
    QString folder;      // the folder holding the package; empty directly in the library
    QString package;     // the package folder
    QString original;    // the file a linked alias leads to (or a copy stands for); empty otherwise
    QString entry;       // the package's own PDF entry (the link itself, or the copy)
    QString problem;     // why the last operation on this row failed; empty otherwise
    QString notice;      // what the user is to be told of the last operation; empty: nothing

    bool operator==(const PackageRow&) const = default;
};
