#pragma once
// The file module: the maker's preference container, file names, folders and links.
// Files and folders are absolute paths; an empty path names nothing.
#include <QString>
#include <QStringList>

namespace Fi_Module {

// The maker's preference container "Ostrel_SoftWare" (absolute path); empty
// until mFiMod_OpenThisModule has run, or when no base folder could be found.
extern QString pFiMod_UserPrefContainer;

// Finds the preference container in the user's Preferences folder and creates
// it when missing. Runs once at start-up.
void mFiMod_OpenThisModule();

// --- File names ---------------------------------------------------------------

// The text after the last "." of `name`, case kept; empty when there is none.
QString mFiMod_GetExtensionFromFileName(const QString& name);
// `name` without its last "." and what follows it; unchanged without a ".".
QString mFiMod_RemoveExtesionFromFileName(const QString& name);

// A name under which nothing exists yet in `folder`: `name` itself when free,
// else shortened to 31 UTF-8 bytes (whole characters only) and numbered with
// "_1", "_2"... before the extension. Creates nothing: the name is free only
// at the moment it was tested. Throws NilObjectError when `folder` is empty or
// `name` is not one path component (empty, ".", "..", holding "/" or a
// character that is no valid UTF-8).
QString mFiMod_GetUniqueFileName(const QString& name, const QString& folder);
// The item of `item`'s parent folder whose name is the unique form of
// `item`'s name there; empty for an empty `item`.
QString mFiMod_GetUniqueFileNameFolderitem(const QString& item);

// Like mFiMod_GetUniqueFileName, but the name is taken by creating an empty
// file (or a folder) under it in one step, so that two writers can never
// receive the same name. Returns the new item's path; throws IOError when
// nothing can be created in `folder`.
QString mFiMod_CreateUniqueFile(const QString& name, const QString& folder);
QString mFiMod_CreateUniqueFolder(const QString& name, const QString& folder);

// --- Folders ------------------------------------------------------------------

// Empties `list` and fills it with the visible entries of `folder` (names not
// beginning with "."), sorted by mFiMod_SortFiArray. With `aliasesUnresolved`
// a link is listed as itself, otherwise as its target when that exists. The
// folder is not descended into. Throws NilObjectError for an empty `folder`,
// IOError when it cannot be read. A name that is not valid UTF-8 could not be
// reached again from the list: with `undecodableNames` given, the entry is
// left out and its name (bytes that are no UTF-8 shown as U+FFFD) added
// there; without it, IOError names it.
void mFiMod_MakeDirFiArray(const QString& folder, QStringList& list, bool aliasesUnresolved,
                           QStringList* undecodableNames = nullptr);
// Orders `list` by the number its names begin with (names without one after
// those with one), equal numbers by name regardless of case.
void mFiMod_SortFiArray(QStringList& list);

// Moves a file, link or folder tree into `destination` under its own name and
// returns its new path. When `destination` already holds that name, shows
// "The item which has the same name exists already." with the folder and the
// name, and returns an empty path. Across file systems the tree is copied and
// the original removed only once the copy is complete. Throws NilObjectError
// for an empty argument and IOError when the move fails; the original is then
// where it was.
QString mFiMod_MoveFileOrFolderTo(const QString& item, const QString& destination);

// --- Aliases ------------------------------------------------------------------
// An alias or bookmark file is a symbolic link to the target's absolute path;
// a link whose target is missing is a broken alias.

// Writes a bookmark (a link) to `target` into `folder`, named as the target and
// made unique there. True when it was written; otherwise "Failed: " and the
// reason have been shown and the result is false.
bool mFiMod_MakeMacAlias(const QString& target, const QString& folder);
// Writes an alias (a link) to the file `target` into `folder`, named as the
// target and made unique there, and asks the desktop to show it. Reports
// nothing; returns the new alias's path, or an empty path when none was made.
QString mFiMod_MakeAliasAt(const QString& target, const QString& folder);
// Asks the file manager to refresh `item` and its folder. No file manager here
// takes such requests, so it does nothing.
void UpdateItemInFinder(const QString& item);
// Sends a file-manager event about `item`; false when it was not sent (always here).
bool sendItemAE(const QString& eventClass, const QString& eventID, const QString& targetSignature,
                const QString& item);
// Whether the file manager takes scripted events: never here.
bool FinderSupportsOSL();

} // namespace Fi_Module
