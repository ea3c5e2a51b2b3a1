#pragma once
// Paths made from a folder and a name that comes from data or from the user.
// The two are joined as text: Qt's own joining (QDir::filePath) takes a name
// beginning with ":" for a resource path and drops the folder, so a package
// or index named ":Sig" would land in the process's working folder.
#include <QString>

namespace PathText {

// `folder` + "/" + `name`, with one "/" between them even when `folder` is
// the root or ends in "/".
QString join(const QString& folder, const QString& name);

} // namespace PathText
