#include "pageview/PagesRenderedAhead.h"

#include "platform/core/OutsideTools.h"
#include "platform/core/UserFolders.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <limits>
#include <csignal>
#include <unistd.h>

namespace {

// Output names of different canvases never meet, even on the same page number.
std::atomic<int> nextSerial {1};

} // namespace

PagesRenderedAhead::PagesRenderedAhead(QObject* parent)
    : QObject(parent)
    , m_serial(nextSerial++)
{
    m_whenIdle.setSingleShot(true);
    m_whenIdle.setInterval(0);
    connect(&m_whenIdle, &QTimer::timeout, this, &PagesRenderedAhead::startNeighbours);
}

PagesRenderedAhead::~PagesRenderedAhead()
{
    clear();
}

void PagesRenderedAhead::follow(const QString& renderer, const QString& file)
{
    const QFileInfo info(file);
    const QString path = info.absoluteFilePath();
    if (renderer == m_renderer && path == m_file && info.lastModified() == m_fileModified
        && info.size() == m_fileSize)
        return;
    clear();
    m_renderer = renderer;
    m_file = path;
    m_fileModified = info.lastModified();
    m_fileSize = info.size();
}

QString PagesRenderedAhead::outputRoot(int page) const
{
    const QString folder = UserFolders::temporary();
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/Gorvanel-Ahead-%1-%2").arg(m_serial).arg(page);
}

void PagesRenderedAhead::renderAround(int page, int pageTotal, bool startRuns)
{
    // Two pages on either side stay, so that a reader who turns back and
    // forth never waits for a page rendered a moment ago.
    keepOnly({page - 2, page - 1, page, page + 1, page + 2});
    m_around = page;
    m_aroundTotal = pageTotal;
    if (startRuns)
        m_whenIdle.start();
    else
        m_whenIdle.stop();
}

void PagesRenderedAhead::startNeighbours()
{
    for (int page : {m_around + 1, m_around - 1}) {
        if (page >= 1 && page <= m_aroundTotal)
            start(page);
    }
}

void PagesRenderedAhead::start(int page)
{
    if (m_renderer.isEmpty() || m_file.isEmpty() || page < 1 || m_pages.contains(page))
        return;
    const QString root = outputRoot(page);
    if (root.isEmpty())
        return;
    Page& entry = m_pages[page];
    entry.output = root + QStringLiteral(".png");
    QFile::remove(entry.output);

    auto* run = new QProcess(this);
    entry.run = run;
    // Nothing of what the renderer prints is read: it goes nowhere, so that
    // the renderer never waits on a full pipe.
    run->setStandardOutputFile(QProcess::nullDevice());
    run->setStandardErrorFile(QProcess::nullDevice());
    // A process group of its own, so that ending it ends all it started.
    run->setChildProcessModifier([] { ::setpgid(0, 0); });
    connect(run, &QProcess::finished, this, [this, page, run](int exitCode, QProcess::ExitStatus status) {
        finish(page, run, status == QProcess::NormalExit && exitCode == 0);
    });
    connect(run, &QProcess::errorOccurred, this, [this, page, run](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(page, run, false);
    });
    const int limit = SystemOutsideTools::standardTimeLimit();
    QTimer::singleShot(limit, run, [run] { end(run); });
    entry.clock.start();
    const QString pageText = QString::number(page);
    run->start(m_renderer, {QStringLiteral("-png"), QStringLiteral("-f"), pageText, QStringLiteral("-l"),
                            pageText, QStringLiteral("-singlefile"), m_file, root});
}

void PagesRenderedAhead::finish(int page, QProcess* run, bool succeeded)
{
    // The run may be deleted only once its own signal has returned.
    run->deleteLater();
    const auto found = m_pages.find(page);
    if (found == m_pages.end() || found->run != run)
        return;
    found->run = nullptr;
    if (succeeded)
        found->picture.load(found->output);
    QFile::remove(found->output);
}

void PagesRenderedAhead::end(QProcess* run)
{
    if (run->state() == QProcess::NotRunning)
        return;
    ::kill(-pid_t(run->processId()), SIGKILL);
    run->kill();
    run->waitForFinished(5000);
}

void PagesRenderedAhead::drop(int page)
{
    const auto found = m_pages.find(page);
    if (found == m_pages.end())
        return;
    if (QProcess* run = found->run) {
        disconnect(run, nullptr, this, nullptr);
        end(run);
        run->deleteLater();
        QFile::remove(found->output);
    }
    m_pages.erase(found);
}

void PagesRenderedAhead::keep(int page, const QImage& picture)
{
    drop(page);
    Page& entry = m_pages[page];
    entry.picture = picture;
}

void PagesRenderedAhead::keepOnly(const QSet<int>& pages)
{
    const QList<int> kept = m_pages.keys();
    for (int page : kept) {
        if (!pages.contains(page))
            drop(page);
    }
}

void PagesRenderedAhead::clear()
{
    m_whenIdle.stop();
    keepOnly({});
}

QImage PagesRenderedAhead::picture(int page)
{
    auto found = m_pages.find(page);
    if (found == m_pages.end())
        return {};
    if (QProcess* run = found->run) {
        // The wait keeps to what is left of the run's time limit; its end
        // (finished, or stopped at the limit) stores the picture or the failure.
        const qint64 left = std::max<qint64>(0, SystemOutsideTools::standardTimeLimit() - found->clock.elapsed());
        if (!run->waitForFinished(int(std::min<qint64>(left, std::numeric_limits<int>::max()))))
            end(run);
        found = m_pages.find(page);
        if (found == m_pages.end())
            return {};
        // A run that never started reports nothing more: it counts as failed.
        if (found->run == run)
            finish(page, run, false);
    }
    return found->picture;
}

bool PagesRenderedAhead::isReady(int page) const
{
    const auto found = m_pages.constFind(page);
    return found != m_pages.constEnd() && !found->run && !found->picture.isNull();
}

bool PagesRenderedAhead::isRunning(int page) const
{
    const auto found = m_pages.constFind(page);
    return found != m_pages.constEnd() && found->run;
}
