/*
 * Runs real programs through SystemOutsideTools and checks the ToolRun that comes back. A run
 * stopped by its limit is marked timedOut, has exit code -1 and takes the child it started down
 * with it; one that ends in time reports its own exit code. The tests need /bin/sh, /bin/sleep and
 * /proc.
 */
#include "platform/core/OutsideTools.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// True while the process `pid` runs (a finished one not yet reaped counts as gone).
bool isRunning(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    // The name in parentheses may itself hold spaces or a ')', so the last one is sought; the
    // state letter stands two places on: in "7 (a) b) S 1" it is S.
    const qsizetype afterName = line.lastIndexOf(')');
    return afterName > 0 && line.mid(afterName + 2, 1) != "Z";
}

} // namespace

TEST(OutsideTools, ARunPastItsTimeLimitIsStoppedWithWhatItStarted)
{
    // A script whose child would outlive it: the limit stops both.
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("slow"));
    const QString pidFile = dir.filePath(QStringLiteral("child"));
    QFile file(script);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The script notes its child's process id in the file named by its first argument, then waits,
    // so both are still alive when the 500 ms limit falls.
    file.write("#!/bin/sh\nsleep 30 &\necho $! > \"$1\"\necho started\nwait\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    int turns = 0;
    QElapsedTimer clock;
    clock.start();
    const ToolRun run = SystemOutsideTools().runWithin(script, {pidFile}, 500, [&] { ++turns; });
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(run.started);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, QStringLiteral("started\n"));
    EXPECT_GT(turns, 0);

    QFile child(pidFile);
    ASSERT_TRUE(child.open(QIODevice::ReadOnly));
    const qint64 pid = child.readAll().trimmed().toLongLong();
    // Allows up to 50 x 20 ms, one second, for the child to disappear after the run has returned.
    for (int i = 0; i < 50 && isRunning(pid); ++i)
        QThread::msleep(20);
    EXPECT_FALSE(isRunning(pid));
}

TEST(OutsideTools, ARunWithinItsTimeLimitGivesItsExitCodeAndOutput)
{
    const ToolRun run = SystemOutsideTools().runWithin(QStringLiteral("/bin/sh"),
                                                       {QStringLiteral("-c"), QStringLiteral("echo out; exit 4")}, 10000);
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 4);
    EXPECT_EQ(run.output, QStringLiteral("out\n"));

    EXPECT_FALSE(SystemOutsideTools().runWithin(QStringLiteral("/no/such/program"), {}, 1000).started);
}

TEST(OutsideTools, APlainRunHasATimeLimitToo)
{
    SystemOutsideTools::setStandardTimeLimit(300);
    QElapsedTimer clock;
    clock.start();
    const ToolRun run = SystemOutsideTools().run(QStringLiteral("/bin/sleep"), {QStringLiteral("30")});
    // The limit is static and outlives this test, so it is set again before anything is checked.
    SystemOutsideTools::setStandardTimeLimit(60000);
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
}
