#include "canvas/DictClientService.h"

#include <QProcess>
#include <QStandardPaths>

namespace {

// The client's exit codes for a term no dictionary knows, and for one of
// which only similar terms were found. Any other failure means that no
// dictionary was asked (no server, no database, a refused connection).
constexpr int NoMatch = 20;
constexpr int OnlySimilarTerms = 21;

} // namespace

QString DictClientService::notInstalledNotice()
{
    return QStringLiteral("No dictionary was asked: the dictionary client \"dict\" is not installed.");
}

QString DictClientService::noServerNotice()
{
    return QStringLiteral("No dictionary was asked: the dictionary client \"dict\" reached no dictionary server.");
}

QString DictClientService::TextDefinition(const QString& text, int start, int length)
{
    m_unavailable.clear();
    if (start < 0 || length <= 0 || start >= text.size())
        return {};
    const QString client = QStandardPaths::findExecutable(QStringLiteral("dict"));
    if (client.isEmpty()) {
        m_unavailable = notInstalledNotice();
        return {};
    }
    return ask(client, text.mid(start, length));
}

QString DictClientService::ask(const QString& client, const QString& term)
{
    QProcess process;
    process.setProgram(client);
    process.setArguments({QStringLiteral("--"), term});
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted()) {
        m_unavailable = notInstalledNotice() + QLatin1Char('\n') + process.errorString();
        return {};
    }
    if (!process.waitForFinished(TimeoutMs)) {
        process.kill();
        process.waitForFinished();
        m_unavailable = noServerNotice() + QStringLiteral("\nNo answer came within %1 seconds.").arg(TimeoutMs / 1000);
        return {};
    }
    const int code = process.exitCode();
    if (process.exitStatus() == QProcess::NormalExit && code == 0)
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (process.exitStatus() == QProcess::NormalExit && (code == NoMatch || code == OnlySimilarTerms))
        return {};
    // The client's own words say what went wrong ("Cannot connect to any servers").
    QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    if (said.isEmpty())
        said = QStringLiteral("(It ended with code %1.)").arg(code);
    m_unavailable = noServerNotice() + QLatin1Char('\n') + said;
    return {};
}
