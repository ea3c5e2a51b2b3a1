#include "data/SaveLeftoverSweep.h"

#include "modules/SaveLeftovers.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

namespace SaveLeftoverSweep {

namespace {

bool isPackageName(const QString& name)
{
    return name.endsWith(QLatin1String(".pkg"), Qt::CaseInsensitive);
}

// One walk: the stop flag and the watch it answers to.
class Walk {
public:
    Walk(const std::atomic<bool>* stop, const Watch& watch)
        : m_stop(stop)
        , m_watch(watch)
    {
    }

    bool stopped() const { return m_stop && m_stop->load(std::memory_order_relaxed); }

    // The leftovers directly in `folder`, unless the walk was stopped.
    int sweep(const QString& folder)
    {
        if (folder.isEmpty())
            return 0;
        if (m_watch)
            m_watch(folder);
        return stopped() ? 0 : SaveLeftovers::removeIn(folder);
    }

    // The folder and every package below it: category folders are walked,
    // links to folders are followed only when they are packages (a package
    // kept on another disk), so the walk never leaves the library nor runs in
    // a circle.
    int sweepLibraryFolder(const QString& folder)
    {
        int removed = sweep(folder);
        const QFileInfoList entries = QDir(folder).entryInfoList(
            QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Unsorted);
        for (const QFileInfo& entry : entries) {
            if (stopped())
                break;
            if (isPackageName(entry.fileName()))
                removed += sweep(entry.filePath());
            else if (!entry.isSymLink())
                removed += sweepLibraryFolder(entry.filePath());
        }
        return removed;
    }

private:
    const std::atomic<bool>* m_stop;
    const Watch& m_watch;
};

} // namespace

int run(const Places& places, const std::atomic<bool>* stop, const Watch& watch)
{
    Walk walk(stop, watch);
    int removed = walk.sweep(places.prefFolder) + walk.sweep(places.dataFolder) + walk.sweep(places.desktop);
    if (!places.library.isEmpty() && !walk.stopped())
        removed += walk.sweepLibraryFolder(places.library);
    return removed;
}

InBackground::InBackground(Places places, Watch watch)
    : m_thread([this, places = std::move(places), watch = std::move(watch)] {
        m_removed = run(places, &m_stop, watch);
        m_finished = true;
    })
{
}

InBackground::~InBackground()
{
    stop();
}

void InBackground::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace SaveLeftoverSweep
