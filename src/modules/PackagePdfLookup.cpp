// Finding a package's PDF, and linking the package to a PDF the user picks
// when its alias is broken or missing.
#include "modules/FileTypes1.h"
#include "modules/Fi_Module.h"
#include "modules/PathText.h"
#include "modules/SafeRename.h"
#include "modules/ThisAppliModule.h"
#include "modules/Trash.h"

#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/core/UserFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>


namespace ThisAppliModule {

QString pCurrentDirectory;

namespace {

const QString kNoPdf = QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。");
const QString kBrokenAlias = QStringLiteral(
    "Pdf書類が見つかりません。エイリアスが壊れているようです。ダイアローグ上でPDF書類を選択してください。エイリアスの名前：");

struct PdfItem {
    QString path;         // the file, a live alias's target, or the broken alias itself
    bool broken = false;  // an alias whose target is gone
};

// The package's first PDF item in name order, aliases resolved. Hidden items
// are passed over: a Mac's "._Book.pdf" companion files are no PDFs.
PdfItem findPdfItem(const QString& package)
{
    const QFileInfoList items = QDir(package).entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& item : items) {
        const bool broken = item.isSymLink() && !item.exists();
        const QString listed = item.isSymLink() && !broken ? item.symLinkTarget() : item.absoluteFilePath();
        const QString name = QFileInfo(listed).fileName();
        if (Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0)
            return {listed, broken};
        EventLoop::yield();
    }
    return {};
}

// Links the package to `chosen`. The new alias is made before the broken one
// goes, so the package never lacks a reference to its PDF.
void relink(const QString& package, const PdfItem& found, const QString& chosen)
{
    const QString alias = Fi_Module::mFiMod_MakeAliasAt(chosen, package);
    if (alias.isEmpty())
        throw IOError(QStringLiteral("The package \"%1\" could not be linked to \"%2\"; it is left as it was.")
                          .arg(package, chosen));
    if (!found.path.isEmpty() && Trash::moveToTrash(found.path)) {
        // The broken alias held the chosen file's name: the new alias takes it over.
        const QString wanted = PathText::join(package, QFileInfo(chosen).fileName());
        if (wanted != alias)
            SafeRename::renameWithoutReplacing(alias, wanted);
    }
    // The package keeps its name: an open tab and everything else that holds
    // the package's path must still reach its files after the relink.
    pCurrentDirectory = QFileInfo(chosen).absolutePath();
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
    relink(package, found, QFileInfo(chosen).absoluteFilePath());
    return QFileInfo(chosen).absoluteFilePath();
}

} // namespace ThisAppliModule
