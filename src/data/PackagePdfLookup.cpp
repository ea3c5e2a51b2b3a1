// Finding a package's PDF, and linking the package to a PDF the user picked
// when its alias is broken or missing. It shows nothing: the answers carry the
// texts for the window to show.
#include "data/PackagePdfLookup.h"

#include "data/BookPdfEntry.h"
#include "data/PackagePdfRule.h"

#include "modules/Trash.h"

#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFileInfo>

namespace ThisAppliModule {

QString pCurrentDirectory;

namespace {

const QString kNoPdf = QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。");
const QString kBrokenAlias = QStringLiteral(
    "Pdf書類が見つかりません。エイリアスが壊れているようです。ダイアローグ上でPDF書類を選択してください。エイリアスの名前：");
const QString kNotKept = QStringLiteral(
    "The package \"%1\" could not keep a link to \"%2\": %3\n"
    "The link was not kept: the PDF is shown this time only, and the package is left as it was.");

struct PdfItem {
    QString path;         // the file, a live alias's target, or the broken alias itself
    bool broken = false;  // an alias whose target is gone
};

// The package's first item in name order that counts as its PDF
// (PackagePdfRule), aliases resolved.
PdfItem findPdfItem(const QString& package)
{
    const QFileInfoList items = QDir(package).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        if (PackagePdfRule::counts(item.absoluteFilePath())) {
            const bool broken = item.isSymLink() && !item.exists();
            return {item.isSymLink() && !broken ? item.symLinkTarget() : item.absoluteFilePath(), broken};
        }
        EventLoop::yield();
    }
    return {};
}

} // namespace

ChosenPdf mThis_LinkChosenPdf(const QString& package, const QString& broken, const QString& chosen)
{
    const BookPdfEntry::Placing placing =
        BookPdfEntry::place({chosen, package, BookPdfEntry::Form::Link, broken, [](const QString& alias) {
                                 if (!Trash::moveToTrash(alias))
                                     throw IOError(QStringLiteral("The broken alias \"%1\" cannot be moved to the trash.")
                                                       .arg(alias));
                             }});
    if (placing.outcome == BookPdfEntry::Outcome::Refused)
        return {broken, placing.problem};
    pCurrentDirectory = QFileInfo(chosen).absolutePath();
    // The package keeps its name: an open tab and everything else that holds
    // the package's path must still reach its files after the relink.
    if (placing.outcome == BookPdfEntry::Outcome::NotStored)
        return {placing.book.file, kNotKept.arg(package, placing.book.file, placing.problem)};
    return {placing.book.file, QString()};
}

PdfLookup mThis_GetPdfFi(const QString& package)
{
    if (package.isEmpty())
        throw NilObjectError(QStringLiteral("No package was given to look for its PDF."));
    if (!QFileInfo(package).isDir())
        throw IOError(QStringLiteral("The package \"%1\" no longer exists.").arg(package));
    const PdfItem found = findPdfItem(package);
    if (!found.path.isEmpty() && !found.broken)
        return {found.path, QString(), QString()};

    const QString question = found.path.isEmpty() ? kNoPdf : kBrokenAlias + QFileInfo(found.path).fileName();
    const QString start = pCurrentDirectory.isEmpty() ? UserFolders::home() : pCurrentDirectory;
    return {found.path, question, start};
}

} // namespace ThisAppliModule
