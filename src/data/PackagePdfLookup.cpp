// Finding a package's PDF, and linking the package to a PDF the user picks
// when its alias is broken or missing.
#include "data/PackagePdfLookup.h"

#include "data/BookPdfEntry.h"
#include "data/PackagePdfRule.h"

#include "modules/FileTypes1.h"
#include "modules/Trash.h"

#include "platform/core/Dialogs.h"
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

// Links the package to the file the user chose in place of the broken alias
// `broken` (empty for none); returns the PDF the tab is to show: the chosen
// PDF's real file, or `broken` when the file is refused.
QString relink(const QString& package, const QString& broken, const QString& chosen)
{
    const BookPdfEntry::Placing placing =
        BookPdfEntry::place({chosen, package, BookPdfEntry::Form::Link, broken, [](const QString& alias) {
                                 if (!Trash::moveToTrash(alias))
                                     throw IOError(QStringLiteral("The broken alias \"%1\" cannot be moved to the trash.")
                                                       .arg(alias));
                             }});
    if (placing.outcome == BookPdfEntry::Outcome::Refused) {
        Dialogs::instance().message(placing.problem);
        return broken;
    }
    pCurrentDirectory = QFileInfo(chosen).absolutePath();
    if (placing.outcome == BookPdfEntry::Outcome::NotStored)
        Dialogs::instance().message(kNotKept.arg(package, placing.book.file, placing.problem));
    // The package keeps its name: an open tab and everything else that holds
    // the package's path must still reach its files after the relink.
    return placing.book.file;
}

} // namespace

QString mThis_GetPdfFi(const QString& package)
{
    if (package.isEmpty())
        throw NilObjectError(QStringLiteral("No package was given to look for its PDF."));
    if (!QFileInfo(package).isDir())
        throw IOError(QStringLiteral("The package \"%1\" no longer exists.").arg(package));
    const PdfItem found = findPdfItem(package);
    if (!found.path.isEmpty() && !found.broken)
        return found.path;

    Dialogs::instance().message(found.path.isEmpty() ? kNoPdf : kBrokenAlias + QFileInfo(found.path).fileName());
    const QString start = pCurrentDirectory.isEmpty() ? UserFolders::home() : pCurrentDirectory;
    const QString chosen =
        Dialogs::instance().chooseFile(QString(), FileTypes1::mNameFilter(QStringLiteral("Application/Pdf")), start);
    if (chosen.isEmpty())
        return found.path;
    return relink(package, found.path, QFileInfo(chosen).absoluteFilePath());
}

} // namespace ThisAppliModule
