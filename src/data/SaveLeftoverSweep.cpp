#include "data/SaveLeftoverSweep.h"

#include "data/PkgSettings.h"
#include "modules/PathText.h"
#include "modules/SaveLeftovers.h"

#include <QDir>

namespace SaveLeftoverSweep {

namespace {

// The files the editor and the main window save inside a package.
QStringList packageFiles()
{
    return {QStringLiteral("Data.txt"), PkgSettings::fileName()};
}

// The editor's pattern menu file, saved in the data folder.
const QString kPatternMenuFile = QStringLiteral("EditWindowFormatMenu.txt");

} // namespace

int run(const QString& prefFolder, const QString& dataFolder, const QString& library)
{
    // The preference folder is the program's own: a leftover of any file there is ours.
    int removed = SaveLeftovers::removeIn(prefFolder);
    removed += SaveLeftovers::removeIn(dataFolder, {kPatternMenuFile});
    if (library.isEmpty())
        return removed;
    // The suffix is compared by hand: a name filter would compile a regular
    // expression at every start-up.
    const QStringList folders = QDir(library).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString& folder : folders) {
        if (folder.endsWith(QLatin1String(".pkg"), Qt::CaseInsensitive))
            removed += SaveLeftovers::removeIn(PathText::join(library, folder), packageFiles());
    }
    return removed;
}

} // namespace SaveLeftoverSweep
