#include "platform/core/OutsideTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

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
    ToolRun result;
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setProgram(program);
    process.setArguments(arguments);
    process.start();
    if (!process.waitForStarted(-1))
        return result;
    result.started = true;
    process.closeWriteChannel();
    process.waitForFinished(-1);
    result.output = QString::fromLocal8Bit(process.readAll());
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}
