// The file page's library list: built when the window opens and again when the
// library folder changed while the window was away; folders expand; a package,
// or every package of a folder, opens from it as data tabs; its search finds a
// row by a part of its name.
#include "mainwindow/MainWindow.h"

#include "shell/AppContext.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/LibraryFileList.h"
#include "platform/core/Dialogs.h"
#include "platform/core/EventLoop.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTreeWidget>

namespace {

// Above this many packages, opening a folder asks first.
constexpr int quietOpenLimit = 10;

} // namespace

QString MainWindow::libraryFolder() const
{
    AppContext* app = AppContext::instance();
    return app && !app->pDataFolder.isEmpty() ? app->pDataFolder + QStringLiteral("/ActiveData") : QString();
}

void MainWindow::mMakeFiList()
{
    const QString folder = libraryFolder();
    const QFileInfo info(folder);
    // The date is taken first: a library that cannot be listed is reported
    // once, not again at every activation until it changes.
    pActivateDataFolderModicationDate = info.lastModified();
    m_fileListBuilt = true;
    if (folder.isEmpty() || !info.isDir()) {
        FileLB()->clear();
        // Said once until the folder is back, so that activating the window
        // after the message does not bring the message again.
        if (!m_libraryMissingReported)
            Dialogs::instance().message(QStringLiteral("The library folder could not be found:\n") + folder);
        m_libraryMissingReported = true;
    } else {
        m_libraryMissingReported = false;
        LibraryFileList(FileLB()).build(folder);
    }
}

void MainWindow::mOpenDirectory(QTreeWidgetItem* row)
{
    LibraryFileList(FileLB()).expand(row);
}

void MainWindow::FileLB_Open()
{
    mMakeFiList();
}

void MainWindow::FileLB_ExpandRow(QTreeWidgetItem* row)
{
    mOpenDirectory(row);
}

void MainWindow::FileLB_CollapseRow(QTreeWidgetItem* row)
{
    LibraryFileList(FileLB()).collapse(row);
}

void MainWindow::FileLB_DoubleClick()
{
    openSelection();
}

void MainWindow::OpenBT_Action()
{
    openSelection();
}

void MainWindow::openSelection()
{
    if (!LibraryFileList(FileLB()).selectedRow())
        return;
    pTabProtect = true;
    const auto done = qScopeGuard([this] { pTabProtect = false; });
    mOpenData();
}

void MainWindow::mOpenData()
{
    const QTreeWidgetItem* row = LibraryFileList(FileLB()).selectedRow();
    if (!row)
        return;
    const QStringList packages = LibraryFileList::packagesToOpen(LibraryFileList::rowPath(row));
    if (packages.size() > quietOpenLimit) {
        const int answer = Dialogs::instance().question(
            QString::number(packages.size())
                + QStringLiteral("個のデータを一度に開くことになります。本当によろしいですか。"),
            {QStringLiteral("Yes"), QStringLiteral("No")}, Dialogs::Icon::Caution);
        if (answer != 0)
            return;
    }
    for (const QString& package : packages) {
        mMakeNewTab(package);
        EventLoop::yield();
    }
    FiveKCB()->hide();
}

void MainWindow::mSearchFi()
{
    setStatusText(QString());
    const bool found = LibraryFileList(FileLB()).selectNextMatch(dataTab(0).controls().SearchTF->text());
    if (!found)
        setStatusText(QStringLiteral("該当ファイルは見つかりませんでした"));
}

void MainWindow::FileLB_MouseEnter()
{
}
