#pragma once
// The walk over the candidate names of a unique file name, shared by the
// name-only query and by everything that takes a name by creating an item.
#include <QString>

#include <functional>

namespace UniqueFileName {

enum class Attempt {
    Taken,   // the item was created under the candidate (or the name is free)
    Exists,  // something of that name is already there: try the next candidate
};

// Offers `name`, then its shortened form, then the numbered forms, each as a
// path in `folder`, to `attempt` until one is Taken; returns that name.
// `attempt` throws to stop the walk. Throws NilObjectError for an empty folder
// or a name that is not one path component.
QString take(const QString& name, const QString& folder,
             const std::function<Attempt(const QString& path)>& attempt);

// Takes a unique name for `name` in `folder` by making the item there in one
// step, so that two writers can never receive the same name: `create` is a
// POSIX call on the candidate path that fails with EEXIST on a taken name.
// Returns the new item's path; throws IOError on any other failure.
QString createItem(const QString& name, const QString& folder,
                   const std::function<int(const QByteArray& path)>& create);

// True when something is at `path`, a link whose target is missing included.
bool itemExists(const QString& path);

// Throws NilObjectError when `name` cannot be one item of a folder.
void requireSingleComponent(const QString& name);

// The longest prefix of whole characters of `text` whose UTF-8 form has at
// most `maxBytes` bytes (empty for a bound of zero or less).
QString utf8Prefix(const QString& text, qsizetype maxBytes);

} // namespace UniqueFileName
