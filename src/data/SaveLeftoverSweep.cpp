#include "data/SaveLeftoverSweep.h"

#include "modules/SaveLeftovers.h"

#include <QDir>
#include <QFileInfo>

namespace SaveLeftoverSweep {

namespace {

bool isPackageName(const QString& name)
{
    return name.endsWith(QLatin1String(".pkg"), Qt::CaseInsensitive);
}

// The folder and every package below it: category folders are walked, links
// to folders are followed only when they are packages (a package kept on
// another disk), so the walk never leaves the library nor runs in a circle.
int sweepLibraryFolder(const QString& folder)
{
    int removed = SaveLeftovers::removeIn(folder);
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (isPackageName(entry.fileName()))
            removed += SaveLeftovers::removeIn(entry.filePath());
        else if (!entry.isSymLink())
            removed += sweepLibraryFolder(entry.filePath());
    }
    return removed;
}

} // namespace

int run(const Places& places)
{
    int removed = SaveLeftovers::removeIn(places.prefFolder) + SaveLeftovers::removeIn(places.dataFolder)
        + SaveLeftovers::removeIn(places.desktop);
    if (!places.library.isEmpty())
        removed += sweepLibraryFolder(places.library);
    return removed;
}

} // namespace SaveLeftoverSweep
