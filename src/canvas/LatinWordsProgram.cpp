/*
 * Takes the outside program's name and download page from the preference folder, finds the program
 * and runs it on one word while the caller waits. A look-up that cannot be completed gives an
 * empty optional, so callers cannot tell one failure from another.
 */
#include "canvas/LatinWordsProgram.h"

#include "modules/PlaceFile.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

LatinWordsProgram LatinWordsProgram::fromPreferences(const QString& prefFolder)
{
    LatinWordsProgram settings;
    if (prefFolder.isEmpty())
        return settings;
    const std::optional<QStringList> lines =
        PlaceFile::read(QDir(prefFolder).filePath(QString::fromLatin1(SettingsFileName)));
    if (!lines)
        return settings;
    // A file with fewer lines gives an empty text here, so a one-line file changes the program and
    // keeps the default page.
    const QString program = lines->value(0).trimmed();
    const QString page = lines->value(1).trimmed();
    if (!program.isEmpty())
        settings.program = program;
    if (!page.isEmpty())
        settings.downloadPage = QUrl(page);
    return settings;
}

QString LatinWordsProgram::installedPath() const
{
    if (program.isEmpty())
        return {};
    return QStandardPaths::findExecutable(program);
}

std::optional<QString> LatinWordsProgram::lookUp(const QString& word) const
{
    // Selected text must never become one of the program's options.
    if (word.startsWith(QLatin1Char('-')))
        return std::nullopt;
    const QString path = installedPath();
    if (path.isEmpty())
        return std::nullopt;

    QProcess process;
    process.setProgram(path);
    process.setArguments(word.isEmpty() ? QStringList() : QStringList{word});
    process.setWorkingDirectory(QFileInfo(path).absolutePath());
    // With the null device as input, a program that reads on meets the end of input instead of
    // waiting until the time limit.
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QIODevice::ReadOnly);
    // A program that could not be started also ends here.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput());
}
