// Export data: plain copies of packages (their Data.txt and PDF only) in a new
// folder the user places; Export index: the index lists of the data in front.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "data/DataObject.h"
#include "mainwindow/LibraryFileList.h"
#include "modules/FileKinds.h"
#include "modules/Fi_Module.h"
#include "modules/PathText.h"
#include "platform/PagePanel.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTreeWidget>

namespace {

const QString kExportFolderName = QStringLiteral("ParvelondeDataFolder");

// A link is followed to what it stands for; anything else is itself.
QString followLink(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.symLinkTarget() : path;
}

bool hasExtension(const QString& path, const QString& extension)
{
    const QString name = QFileInfo(path).fileName();
    return Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(extension, Qt::CaseInsensitive) == 0;
}

// Every item directly inside `folder`, hidden ones included, in name order.
QStringList itemsOf(const QString& folder)
{
    const QDir dir(folder);
    QStringList paths;
    const auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : dir.entryList(filters, QDir::Name))
        paths << PathText::join(folder, name);
    return paths;
}

// The package's first item whose extension is "pdf", as the path of the file
// it stands for; empty when the package holds none.
QString packagePdf(const QString& package)
{
    for (const QString& item : itemsOf(package)) {
        if (hasExtension(item, QStringLiteral("pdf")))
            return followLink(item);
    }
    return {};
}

// Copies `source` into `folder` under `name`, noting a failure in `failures`.
void copyInto(const QString& source, const QString& folder, const QString& name, QStringList& failures)
{
    // Only a regular file is copied: copying a named pipe would wait for a
    // writer for ever.
    if (!FileKinds::isRegularFile(source) || !QFile::copy(source, PathText::join(folder, name)))
        failures << source;
}

QString failureReport(const QStringList& failures)
{
    return QStringLiteral("書き出せなかったファイルがあります。\nSome files could not be exported:\n")
           + failures.join(QLatin1Char('\n'));
}

} // namespace

bool MainWindow::_FileExportData_Action()
{
    const QList<QTreeWidgetItem*> selected = FileLB()->selectedItems();
    if (selected.size() != 1) {
        Dialogs::instance().message(QStringLiteral(
            "データを書き出すためには、一つのデータ、もしくは複数のデータが入ったフォルダをリスト上で選択しておく必要があります。"));
        return true;
    }
    mExportData(followLink(LibraryFileList::rowPath(selected.first())));
    return true;
}

bool MainWindow::_FileExportInde_Action()
{
    // The file page has no data of its own: nothing to export there.
    const int t = TB()->value();
    const std::shared_ptr<DataObject> data = t < m_tabs.size() ? dataTab(t).data() : nullptr;
    if (!data)
        return true;
    Dialogs& dialogs = Dialogs::instance();
    dialogs.message(DataObject::exportIndexPrompt());
    if (const QString chosen = dialogs.chooseFolder(QString()); !chosen.isEmpty())
        dialogs.message(data->mExportIndex(chosen));
    return true;
}

void MainWindow::mExportData(const QString& item)
{
    Dialogs& dialogs = Dialogs::instance();
    dialogs.message(QStringLiteral("書出しデータを入れるフォルダをどこに作成するかを選んでください。"));
    const QString place = dialogs.chooseFolder(QStringLiteral("書出しデータを入れるフォルダ"));
    if (place.isEmpty())
        return;

    // The name is taken by creating the folder, so no other writer can get it.
    const QString exportFolder = Fi_Module::mFiMod_CreateUniqueFolder(kExportFolderName, place);

    QStringList failures;
    if (hasExtension(item, QStringLiteral("pkg"))) {
        mExportData_Sub(item, exportFolder, failures);
    } else if (QFileInfo(item).isDir()) {
        const QStringList items = itemsOf(item);
        PB()->setMaximum(int(items.size()));
        PB()->setValue(0);
        PB()->show();
        for (int i = 0; i < items.size(); ++i) {
            PB()->setValue(i + 1);
            PB()->repaint();
            mExportData_Sub(followLink(items.at(i)), exportFolder, failures);
            EventLoop::yield();
        }
        PB()->hide();
    }
    // A plain file exports nothing; the empty export folder stays.

    // A copy that failed is never reported as a finished export.
    if (failures.isEmpty())
        dialogs.message(QStringLiteral("データの書き出しが終わりました。"));
    else
        dialogs.message(failureReport(failures));
}

void MainWindow::mExportData_Sub(const QString& item, const QString& exportFolder, QStringList& failures)
{
    if (!hasExtension(item, QStringLiteral("pkg")) || !QFileInfo(item).isDir())
        return;
    const QString packageName = QFileInfo(item).fileName();
    const QString target = PathText::join(exportFolder, packageName);
    if (!QDir().mkdir(target)) {
        failures << item;
        return;
    }
    copyInto(PathText::join(item, QStringLiteral("Data.txt")), target, QStringLiteral("Data.txt"), failures);
    // A package without a PDF goes out with its Data.txt alone; a link whose
    // PDF is gone is a PDF that could not be copied.
    const QString pdf = packagePdf(item);
    if (!pdf.isEmpty())
        copyInto(pdf, target, QFileInfo(pdf).fileName(), failures);
}
