#include "canvas/DictClientService.h"

#include <QProcess>
#include <QStandardPaths>

QString DictClientService::TextDefinition(const QString& text, int start, int length)
{
    if (start < 0 || length <= 0 || start >= text.size())
        return {};
    const QString term = text.mid(start, length);
    const QString client = QStandardPaths::findExecutable(QStringLiteral("dict"));
    if (client.isEmpty())
        return {};

    QProcess process;
    process.setProgram(client);
    process.setArguments({QStringLiteral("--"), term});
    process.start(QIODevice::ReadOnly);
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return {};
    }
    // Any other exit code means that no dictionary knew the term (20), only
    // similar terms were found (21), or no server could be reached.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
