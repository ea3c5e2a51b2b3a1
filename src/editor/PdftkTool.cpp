/*
 * Finds PDFtk and tests that it responds before an export relies on it. mCheckPDFTK() runs the
 * program that locate() names and, on failure, offers the page that downloadPage() chooses. An
 * empty result tells the caller to stop.
 */
#include "editor/PdftkTool.h"

#include "modules/PathText.h"
#include "modules/PlaceFile.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"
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
    // Demands an executable regular file, so a folder or a plain document at that path does not
    // count.
    return fixed.isFile() && fixed.isExecutable() ? kFixedPath : QString();
}

QString downloadPage(const QString& prefFolder)
{
    if (prefFolder.isEmpty())
        return kDownloadPage;
    const std::optional<QStringList> lines = PlaceFile::read(PathText::join(prefFolder, kSettingsFileName));
    // A settings file that cannot be read, has no lines or starts with a blank line leads to the
    // built-in address.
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
        // The windows keep painting while the probe runs. A PDFtk that prints
        // its usage and then never ends would hang every split as well: only
        // one that ends counts.
        const ToolRun run = OutsideTools::instance().runWithin(program, {}, kProbeTimeLimitMs,
                                                               [] { EventLoop::yield(); });
        // The usage text is the proof, not the exit code, which is not looked at here. Output from
        // a run that timed out is not accepted, even if it holds the word.
        if (!run.timedOut && run.output.contains(QStringLiteral("SYNOPSIS"), Qt::CaseInsensitive))
            return program;
        printed = run.timedOut ? QStringLiteral("%1 did not answer within %2 seconds and was stopped.")
                                     .arg(program)
                                     .arg(kProbeTimeLimitMs / 1000)
                               : run.lastLines();
    }
    const int answer = Dialogs::instance().question(
        QStringLiteral("To use this function, you have to install PDFtk on your computer. "
                       "Do you want go to the PDFtk site ?\n")
            + printed,
        {QStringLiteral("Yes"), QStringLiteral("No")});
    // The answer is the index of the button, so 0 is "Yes".
    if (answer == 0)
        Dialogs::instance().openUrl(QUrl(downloadPage(prefFolder)));
    // Empty even after the page was opened: the user still has to install the program and start
    // the export again.
    return {};
}

} // namespace PdftkTool
