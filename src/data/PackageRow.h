#pragma once
// One row of the package manager's list: a package of the library and the
// kind and state of its PDF entry. The five texts are the list's columns; the
// three paths are what the row's cells carry besides their texts.
#include <QString>

struct PackageRow {
    QString name;      // column 0: the package folder's name, with its ".pkg" ending
    QString kind;      // column 1: "Alias/エイリアス", "Copy/コピー", "None/なし" or "error"
    QString state;     // column 2: an alias's state, a failure text, or empty
    QString pdfName;   // column 3: the PDF entry's name, "--" when there is none
    QString folder;    // column 4: the folder holding the package; empty directly in the library
    QString package;   // tag 0: the package folder
    QString original;  // tag 2: the file a linked alias leads to; empty otherwise
    QString entry;     // tag 3: the package's own PDF entry (the link itself, or the copy)
    QString problem;   // why the last operation on this row failed; empty otherwise
    QString notice;    // what the user is to be told of the last operation; empty: nothing

    bool operator==(const PackageRow&) const = default;
};

// The texts of the list's cells.
namespace PackageTexts {
inline const QString kAlias = QStringLiteral("Alias/エイリアス");
inline const QString kCopy = QStringLiteral("Copy/コピー");
inline const QString kNone = QStringLiteral("None/なし");
inline const QString kError = QStringLiteral("error");
inline const QString kLinked = QStringLiteral("linked/あり");
inline const QString kUnlinked = QStringLiteral("unlinked/なし");
inline const QString kNoName = QStringLiteral("--");
inline const QString kErrorName = QStringLiteral("d");
// The State of a package folder that cannot be read (kind "error", no name).
inline const QString kUnreadable = QStringLiteral("unreadable/読み込み不可");
// Written into the State column when an operation fails on the row.
inline const QString kLinkedFailed = QStringLiteral("linkedに失敗");  // relinking by name, copy to alias
inline const QString kLinkFailed = QStringLiteral("linkに失敗");      // linking a chosen PDF
inline const QString kCopyFailed = QStringLiteral("copyに失敗");      // alias to copy
inline const QString kRemoveFailed = QStringLiteral("removeに失敗");  // removing the PDF entry
} // namespace PackageTexts
