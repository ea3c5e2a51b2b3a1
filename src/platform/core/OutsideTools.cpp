#include "platform/core/OutsideTools.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

int SystemOutsideTools::s_standardTimeLimitMs = 60000;

namespace {
SystemOutsideTools systemTools;
OutsideTools* current = nullptr;
} // namespace

OutsideTools& OutsideTools::instance()
{
    return current ? *current : static_cast<OutsideTools&>(systemTools);
}

void OutsideTools::setInstance(OutsideTools* tools)
{
    current = tools;
}

QStringList SystemOutsideTools::candidates(const QString& name)
{
    QStringList found;
    const QStringList folders =
        qEnvironmentVariable("PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        if (!QDir::isAbsolutePath(folder))
            continue;
        const QString path = QStandardPaths::findExecutable(name, {folder});
        if (!path.isEmpty() && !found.contains(path))
            found.append(path);
    }
    return found;
}

ToolRun SystemOutsideTools::run(const QString& program, const QStringList& arguments)
{
    // A program that never ends (a named pipe given to it for a file, a
    // damaged document) must not hold the program with it.
    return runWithin(program, arguments, s_standardTimeLimitMs);
}

void SystemOutsideTools::setStandardTimeLimit(int timeLimitMs)
{
    s_standardTimeLimitMs = timeLimitMs;
}

int SystemOutsideTools::standardTimeLimit()
{
    return s_standardTimeLimitMs;
}

QString ToolRun::lastLines(int lines, int width) const
{
    const QChar ellipsis(0x2026);
    // The lines are found from the end, so a huge output costs no more than
    // its last lines (a final line end closes the last line, it opens none).
    qsizetype end = output.size();
    if (output.endsWith(u'\n'))
        --end;
    qsizetype start = end;
    int taken = 0;
    while (taken < lines && start > 0) {
        start = output.lastIndexOf(u'\n', start - 1);
        start = start < 0 ? 0 : start + 1;
        ++taken;
        if (start > 0)
            --start;   // onto the line end before this line
    }
    const bool cutBefore = start > 0;
    QStringList kept = output.mid(cutBefore ? start + 1 : 0).split(u'\n');
    for (QString& line : kept) {
        if (line.size() > width)
            line = line.left(width) + ellipsis;
    }
    QString text = kept.join(u'\n');
    return cutBefore ? ellipsis + QStringLiteral("\n") + text : text;
}

ToolRun OutsideTools::runWithin(const QString& program, const QStringList& arguments, int,
                                const std::function<void()>& waiting)
{
    if (waiting)
        waiting();
    return run(program, arguments);
}

ToolRun SystemOutsideTools::runWithin(const QString& program, const QStringList& arguments, int timeLimitMs,
                                      const std::function<void()>& waiting)
{
    constexpr int kTurnMs = 100;
    ToolRun result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(program);
    process.setArguments(arguments);
    // The program gets a process group of its own, so that a program that is a
    // script starting others is stopped with everything it started.
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start();
    if (!process.waitForStarted(timeLimitMs))
        return result;
    result.started = true;
    process.closeWriteChannel();
    QElapsedTimer clock;
    clock.start();
    QByteArray printed;
    // The wait is bounded by the time limit whatever the program does; the
    // output is drained as it comes so that a talkative program never blocks.
    while (!process.waitForFinished(kTurnMs)) {
        printed += process.readAll();
        if (process.state() == QProcess::NotRunning)
            break;
        if (clock.elapsed() >= timeLimitMs) {
            ::kill(-pid_t(process.processId()), SIGKILL);
            process.kill();
            process.waitForFinished(-1);
            result.timedOut = true;
            break;
        }
        if (waiting)
            waiting();
    }
    printed += process.readAll();
    result.output = QString::fromLocal8Bit(printed);

    if (!result.timedOut && process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}
