#pragma once
// A program run as a child of a benchmark, in this process's environment,
// with what a benchmark reads from outside it: the time from its start to a
// line it writes, the shared libraries it has loaded by then, the processor
// time it used and its peak resident memory (from wait4, so the figure is the
// child's own whatever it does). What it writes on its standard error is
// dropped.
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

struct ChildRun {
    bool ok = false;          // exited with status 0 after writing the line
    double lineMs = 0;        // from the start to the line
    int libraries = 0;        // shared libraries mapped when the line came
    double cpuMs = 0;         // user and system time, the whole run
    double peakMiB = 0;       // peak resident memory, the whole run
    QByteArray line;          // the line, without its end
};

namespace ChildProcess {

namespace detail {

inline int mappedLibraries(pid_t pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return 0;
    QSet<QByteArray> paths;
    for (const QByteArray& entry : maps.readAll().split('\n')) {
        const qsizetype slash = entry.indexOf('/');
        if (slash >= 0 && entry.indexOf(".so", slash) >= 0)
            paths.insert(entry.mid(slash));
    }
    return int(paths.size());
}

} // namespace detail

// Runs `program` with `arguments` and waits for its end; the first line of
// its standard output that starts with `linePrefix` is the one timed.
inline ChildRun run(const QString& program, const QStringList& arguments, const QByteArray& linePrefix)
{
    ChildRun result;
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The platform's warnings would bury the benchmark's figures.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<QByteArray> words {QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        return result;
    }

    QByteArray output;
    bool lineSeen = false;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        output.append(buffer, got);
        if (lineSeen)
            continue;
        for (const QByteArray& line : output.split('\n')) {
            if (line.startsWith(linePrefix) && output.contains(line + '\n')) {
                result.lineMs = clock.nsecsElapsed() / 1e6;
                result.libraries = detail::mappedLibraries(pid);
                result.line = line;
                lineSeen = true;
                break;
            }
        }
    }
    close(pipeEnds[0]);

    int status = 0;
    rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    result.cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    result.peakMiB = usage.ru_maxrss / 1024.0;   // ru_maxrss is in KiB
    result.ok = lineSeen && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

} // namespace ChildProcess
