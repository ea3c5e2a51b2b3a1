// The five operations of the package manager's buttons. Each walks the list,
// takes a row that calls for it from the table, lets PackageOperations change
// its package, and sets the row it gives back into the table; a failing row
// shows its failure in the State column and the walk goes on. The event loop
// gets a turn once per row.
#include "packages/PkgManagerWin.h"

#include "data/BookPdfEntry.h"
#include "data/PackageOperations.h"
#include "data/PackageTable.h"
#include "data/PdfNameTable.h"
#include "modules/FileTypes1.h"
#include "modules/FolderEntries.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFileInfo>
#include <QLabel>
#include <QItemSelectionModel>
#include <QTableView>

using namespace PackageOperations;

namespace {

const QString kReconstructing = QStringLiteral("Reconstructing the aliases./エイリアスを再構築中 ");
const QString kAnalysing = QStringLiteral("Analysing the selected folder./選択フォルダを精査中 ");
const QString kRemoving = QStringLiteral("Removing the pdf files./PDFを削除中 ");

// The file the user picks for a package to link to; empty when the dialog is
// cancelled or the file is no readable PDF, which the user is told. The
// dialog's filter goes by names only: a name typed into it is taken as it is.
QString chooseLinkTarget(const QString& prompt)
{
    const QString chosen =
        Dialogs::instance().chooseFile(prompt, FileTypes1::mNameFilter(QStringLiteral("application/pdf")));
    if (chosen.isEmpty())
        return chosen;
    if (const QString problem = BookPdfEntry::examine(chosen).problem; !problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return QString();
    }
    return chosen;
}

// What the operation on `row` has for the user: a link that could not be
// made, or why the operation was refused or failed (the State cell says only
// that it did).
void tellNotice(const PackageRow& row)
{
    if (!row.notice.isEmpty())
        Dialogs::instance().message(row.notice);
    else if (!row.problem.isEmpty())
        Dialogs::instance().message(QStringLiteral("Failed: ") + row.problem);
}

} // namespace

void PkgManagerWin::setStatus(const QString& text)
{
    m_StatusST->setText(text);
    m_StatusST->repaint();
}

void PkgManagerWin::MakeFileNameDic()
{
    FileNameDic.clear();
    Dialogs::instance().message(QStringLiteral(
        "Select a folder which contains the original files.\nオリジナルファイルの入っているフォルダを選択"));
    const QString folder = Dialogs::instance().chooseFolder(QString());
    if (folder.isEmpty())
        return;
    setStatus(kAnalysing);
    QStringList undecodable;
    PdfNameTable::fill(FileNameDic, folder, &undecodable);
    if (!undecodable.isEmpty())
        Dialogs::instance().message(FolderEntries::undecodableMessage(folder, undecodable));
}

void PkgManagerWin::OK_0()
{
    setStatus(kReconstructing);
    MakeFileNameDic();
    QList<int> rows;
    GetListSelection(rows);
    for (int i : std::as_const(rows)) {
        PackageRow row = m_packages->row(i);
        if (takesLinking(row) && relinkByName(row, FileNameDic) != Outcome::Passed) {
            tellNotice(row);
            m_packages->setRow(i, row);
        }
        EventLoop::yield();
    }
    setStatus(QString());
}

void PkgManagerWin::OK_1()
{
    for (int i = 0; i < m_packages->rowCount(); ++i) {
        PackageRow row = m_packages->row(i);
        if (isRowSelected(i) && takesAliasToCopy(row)) {
            aliasToCopy(row);
            tellNotice(row);
            m_packages->setRow(i, row);
        }
        EventLoop::yield();
    }
}

void PkgManagerWin::OK_2()
{
    QString receiving;
    try {
        receiving = makeReceivingFolder();
    } catch (const IOError& error) {
        Dialogs::instance().message(error.reason());
        return;
    }
    for (int i = 0; i < m_packages->rowCount(); ++i) {
        PackageRow row = m_packages->row(i);
        if (isRowSelected(i) && takesCopyToAlias(row)) {
            const QString chosen = chooseLinkTarget(QString());
            if (!chosen.isEmpty()) {
                copyToAlias(row, chosen, receiving);
                tellNotice(row);
                m_packages->setRow(i, row);
            }
        }
        EventLoop::yield();
    }
}

void PkgManagerWin::OK_3()
{
    for (int i = 0; i < m_packages->rowCount(); ++i) {
        PackageRow row = m_packages->row(i);
        if (isRowSelected(i) && takesLinking(row)) {
            const QString chosen =
                chooseLinkTarget(QStringLiteral("Please selec the PDF file for ") + workingName(row.name));
            if (!chosen.isEmpty()) {
                linkTo(row, chosen, PackageRow::State::LinkFailed);
                tellNotice(row);
                m_packages->setRow(i, row);
            }
        }
        EventLoop::yield();
    }
}

void PkgManagerWin::OK_4()
{
    setStatus(kRemoving);
    QList<int> rows;
    if (m_LB->selectionModel()->hasSelection())
        GetListSelection(rows);
    QList<int> toRemove;
    int copies = 0;
    for (int i : std::as_const(rows)) {
        const PackageRow row = m_packages->row(i);
        if (takesRemoval(row)) {
            toRemove.append(i);
            if (!QFileInfo(row.entry).isSymLink())
                ++copies;
        }
    }
    // An alias holds nothing of the book; a copy may be its only one.
    if (copies > 0
        && Dialogs::instance().question(
               QStringLiteral("PDF copies to move to the Trash: %1\nゴミ箱に移すPDFコピー：%1件")
                   .arg(copies),
               {QStringLiteral("Move to Trash"), QStringLiteral("Cancel")})
            != 0) {
        setStatus(QString());
        return;
    }
    for (int i : std::as_const(toRemove)) {
        PackageRow row = m_packages->row(i);
        if (removeEntry(row) != Outcome::Passed) {
            tellNotice(row);
            m_packages->setRow(i, row);
        }
        EventLoop::yield();
    }
    setStatus(QString());
}
