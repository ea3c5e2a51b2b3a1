/*
 * Takes a package through look-up, question, file dialog and linking in that order, and stops at
 * the first step that leaves nothing more to do, returning the path known by then.
 */
#include "mainwindow/PackagePdfQuestion.h"

#include "data/PackagePdfLookup.h"
#include "modules/FileTypes1.h"
#include "platform/core/Dialogs.h"

#include <QFileInfo>

namespace PackagePdfQuestion {

QString pdfOf(const QString& package)
{
    const ThisAppliModule::PdfLookup found = ThisAppliModule::mThis_GetPdfFi(package);
    if (!found.needsPdf())
        return found.pdf;
    Dialogs::instance().message(found.question);
    const QString chosen = Dialogs::instance().chooseFile(
        QString(), FileTypes1::mNameFilter(QStringLiteral("Application/Pdf")), found.startFolder);
    if (chosen.isEmpty())
        return found.pdf;
    // The path found earlier goes along with the new one, which is made absolute so that it does
    // not depend on the working directory.
    const ThisAppliModule::ChosenPdf linked =
        ThisAppliModule::mThis_LinkChosenPdf(package, found.pdf, QFileInfo(chosen).absoluteFilePath());
    if (!linked.message.isEmpty())
        Dialogs::instance().message(linked.message);
    return linked.pdf;
}

} // namespace PackagePdfQuestion
