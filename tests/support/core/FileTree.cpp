/*
 * Turns a map of relative paths into files, folders and links, and a folder on disk back into such
 * a map. Both directions share the markers "<dir>" and "-> ", so a file whose contents are "<dir>"
 * or begin with "-> " cannot be written through write().
 */
#include "support/core/FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace FileTree {

namespace {
// lstat() looks at the entry itself and does not open it, so a pipe or socket is told apart
// without blocking.
bool isRegularFile(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}
} // namespace

bool write(const QString& root, const Tree& tree)
{
    for (auto it = tree.cbegin(); it != tree.cend(); ++it) {
        const QString path = root + u'/' + it.key();
        if (it.value() == kFolder) {
            if (!QDir().mkpath(path))
                return false;
            continue;
        }
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            return false;
        if (it.value().startsWith("-> ")) {
            // The target is what follows the three characters of "-> " and is stored in the link
            // as given.
            if (!QFile::link(QString::fromUtf8(it.value().mid(3)), path))
                return false;
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size())
            return false;
    }
    return true;
}

Tree read(const QString& root)
{
    Tree tree;
    const QDir base(root);
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        const QString relative = base.relativeFilePath(info.filePath());
        // Links are tested first, because isDir() follows them and would take a link to a folder
        // for the folder.
        if (info.isSymLink()) {
            // symLinkTarget() gives an absolute path: a link a/l written as "-> b.txt" under /r
            // reads back as "-> /r/a/b.txt".
            tree.insert(relative, "-> " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            // The filter counts hidden entries too. A folder that holds something is left out,
            // since the paths of its entries already imply it.
            if (QDir(info.filePath()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                tree.insert(relative, kFolder);
        } else if (!isRegularFile(info.filePath())) {
            tree.insert(relative, "<special>");   // a pipe would block a read
        } else {
            QFile file(info.filePath());
            tree.insert(relative, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
    }
    return tree;
}

} // namespace FileTree
