#pragma once
// Finding and running outside command-line programs. A program is always
// started with an argument list and never through a shell, so no character of
// a path or word handed to it is interpreted. The real implementation looks on
// the PATH and uses QProcess; tests install a stand-in of their own (or wrap
// the real one to see what was run).
#include <QString>
#include <QStringList>

#include <functional>

// What one run of an outside program gave.
struct ToolRun {
    bool started = false;   // false when the program could not be started at all
    int exitCode = -1;      // its exit code; -1 when it did not start or crashed
    QString output;         // what it printed, standard output and standard error together
    bool timedOut = false;  // true when it was stopped at its time limit

    // The end of `output`, for a message box: a program may print megabytes,
    // and only its last words tell what went wrong. At most `lines` lines,
    // each cut to `width` characters; "…" stands for what was left out.
    QString lastLines(int lines = 10, int width = 200) const;
};

class OutsideTools {
public:
    virtual ~OutsideTools() = default;

    // Every executable file called `name` in the folders of the PATH, in PATH
    // order, each path once. Relative PATH entries are not searched, so a
    // program is never picked up from whatever the working folder happens to be.
    virtual QStringList candidates(const QString& name) = 0;
    // Runs `program` with `arguments` and waits until it ends, or until the
    // standard time limit has passed (the system's: one minute), when it is
    // stopped.
    virtual ToolRun run(const QString& program, const QStringList& arguments) = 0;
    // Runs `program` with `arguments`, calling `waiting` (when given) about every
    // 100 ms while it works, and kills it once `timeLimitMs` have passed. This
    // default runs it through run(), so a stand-in that only answers run() still
    // serves callers that need a time limit.
    virtual ToolRun runWithin(const QString& program, const QStringList& arguments, int timeLimitMs,
                              const std::function<void()>& waiting = {});

    // The tools in force: the system's until something else is installed.
    static OutsideTools& instance();
    // Installs `tools` (not owned; nullptr restores the system's).
    static void setInstance(OutsideTools* tools);
};

// The real thing: the PATH of this process and QProcess.
class SystemOutsideTools : public OutsideTools {
public:
    QStringList candidates(const QString& name) override;
    ToolRun run(const QString& program, const QStringList& arguments) override;
    ToolRun runWithin(const QString& program, const QStringList& arguments, int timeLimitMs,
                      const std::function<void()>& waiting = {}) override;

    // The limit run() gives a program; one minute unless changed.
    static void setStandardTimeLimit(int timeLimitMs);
    static int standardTimeLimit();

private:
    static int s_standardTimeLimitMs;
};
