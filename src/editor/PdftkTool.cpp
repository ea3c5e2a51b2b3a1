#include "editor/PdftkTool.h"

#include "modules/PlaceFile.h"
#include "platform/core/Dialogs.h"
#include "platform/core/OutsideTools.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace PdftkTool {

QString locate()
{
    const QStringList onPath = OutsideTools::instance().candidates(QStringLiteral("pdftk"));
    if (!onPath.isEmpty())
        return onPath.first();
    const QFileInfo fixed(kFixedPath);
    return fixed.isFile() && fixed.isExecutable() ? kFixedPath : QString();
}

QString downloadPage(const QString& prefFolder)
{
    if (prefFolder.isEmpty())
        return kDownloadPage;
    const std::optional<QStringList> lines = PlaceFile::read(QDir(prefFolder).filePath(kSettingsFileName));
    const QString firstLine = lines && !lines->isEmpty() ? lines->first().trimmed() : QString();
    return firstLine.isEmpty() ? kDownloadPage : firstLine;
}

QString mCheckPDFTK(const QString& prefFolder)
{
    const QString program = locate();
    QString printed;
    if (program.isEmpty()) {
        printed = QStringLiteral("pdftk was found neither on the PATH nor at %1.").arg(kFixedPath);
    } else {
        const ToolRun run = OutsideTools::instance().runWithin(program, {}, kProbeTimeLimitMs);
        if (run.output.contains(QStringLiteral("SYNOPSIS"), Qt::CaseInsensitive))
            return program;
        printed = run.timedOut ? QStringLiteral("%1 did not answer in time.").arg(program) : run.output;
    }
    const int answer = Dialogs::instance().question(
        QStringLiteral("To use this function, you have to install PDFtk on your computer. "
                       "Do you want go to the PDFtk site ?\n")
            + printed,
        {QStringLiteral("Yes"), QStringLiteral("No")});
    if (answer == 0)
        Dialogs::instance().openUrl(QUrl(downloadPage(prefFolder)));
    return {};
}

} // namespace PdftkTool
