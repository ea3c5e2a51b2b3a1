// Section A and the open data's package: a new data from a PDF (chosen or
// dropped), an existing package opened, the rows saved, the editor closed.
//
// A data is replaced only once its successor is ready: a cancelled dialog, a
// refused name or a package that cannot be read leave the open data fully
// open, and a data that cannot be saved is let go only as the user chooses.
#include "editor/EditWindow.h"
#include "editor/SaveBeforeLeaving.h"
#include "modules/PathText.h"

#include "shell/AppContext.h"
#include "data/EditorDataFile.h"
#include "data/EditorDocument.h"
#include "data/EditorPackage.h"
#include "data/EditorPageTable.h"
#include "data/PackageReader.h"
#include "modules/Fi_Module.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTableView>
#include <QUrl>

namespace {

const QString kNoData = QStringLiteral("正常なデータが選択されませんでした");
const QString kCreated = QStringLiteral("新しいデータが作成されました。");
const QString kEditExisting =
    QStringLiteral("このPDFから作成されたデータがすでに存在するようです。既存データを編集しますか");
const QString kMakeFromDrop = QStringLiteral("ドロップされたPDFから、新規データを作成しますが、よろしいですか。");

QString damagedQuestion()
{
    return PackageReader::damagedDataNotice()
        + QStringLiteral("\n保存すると、テキストでない部分は置き換え文字（\uFFFD）になります。このデータを開きますか。");
}

QString library()
{
    AppContext* app = AppContext::instance();
    if (!app || app->pActiveDataFolder.isEmpty())
        throw NilObjectError(QStringLiteral("The library folder is not known."));
    return app->pActiveDataFolder;
}

bool yes(const QString& question)
{
    return Dialogs::instance().question(question, {QStringLiteral("Yes"), QStringLiteral("No")}) == 0;
}

bool isPdfName(const QString& name)
{
    return Fi_Module::mFiMod_GetExtensionFromFileName(name).compare(QStringLiteral("pdf"), Qt::CaseInsensitive) == 0;
}

// The first local file of a drag; empty when it brings none.
QString firstFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    const QList<QUrl> urls = mime->urls();
    return !urls.isEmpty() && urls.first().isLocalFile() ? urls.first().toLocalFile() : QString();
}

} // namespace

void EditWindow::NewDataNameTF_TextChange()
{
    m_NewDataBV->setEnabled(!m_NewDataNameTF->text().isEmpty());
}

void EditWindow::NewDataBV_Action()
{
    // The name goes as typed: spaces are part of it.
    mMakeNewData(m_NewDataNameTF->text(), QString());
}

void EditWindow::EditDATABV_Action()
{
    mOpenData(QString());
}

void EditWindow::OpenDatafolderBT_Action()
{
    Dialogs::instance().openUrl(QUrl::fromLocalFile(library()));
}

bool EditWindow::mCheckDataSave()
{
    return SaveBeforeLeaving::run(*m_document);
}

void EditWindow::mResetData()
{
    m_document->reset();
    pProtect = false;
    enableDataControls();
}

void EditWindow::enableDataControls()
{
    m_ReloardBV->setEnabled(!pObjPDFFi().isEmpty());
    m_LaunchBV->setEnabled(!pObjPDFFi().isEmpty());
}

void EditWindow::mWriteData()
{
    m_document->write();
}

void EditWindow::mReadData()
{
    m_document->read();
}

void EditWindow::attachPackage(const QString& folder, const QString& dataFile, const QString& pdf)
{
    m_document->attach(dataFile, pdf);
    pProtect = false;
    enableDataControls();
    mOpenPDF(pdf);
    setWindowTitle(QFileInfo(folder).fileName());
    mCheckPageCount();
    reportUnreadablePdf();
}

void EditWindow::mOpenData(const QString& folder)
{
    QString chosen = folder;
    if (chosen.isEmpty()) {
        chosen = Dialogs::instance().chooseFolder(QString(), library());
        if (chosen.isEmpty())
            return;
    }
    const EditorPackage::Package package = EditorPackage::open(chosen);
    if (!QFileInfo(package.dataFile).isFile()) {
        Dialogs::instance().message(kNoData);
        return;
    }
    // The open data is saved first: the package chosen may be that very one.
    // Then the file is read into a table of its own, so that a file that
    // cannot be read leaves the open data as it is.
    if (!mCheckDataSave())
        return;
    EditorPageTable read;
    const EditorDataFile::Reading reading = EditorDataFile::read(package.dataFile, read);
    // Bytes that are not UTF-8 cannot be written back as they were: the data
    // opens only once the user knows what a save will do to them.
    if (reading.invalidUtf8 && !yes(damagedQuestion()))
        return;
    m_LB->clearSelection();
    rows().setRows(read.rows());
    attachPackage(package.folder, package.dataFile, package.pdf);
}

void EditWindow::mMakeNewData(const QString& name, const QString& pdf)
{
    const QString folder = library();
    if (const QString problem = EditorPackage::newDataProblem(folder, name); !problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return;
    }
    QString file = pdf;
    if (file.isEmpty()) {
        file = Dialogs::instance().chooseFile(QStringLiteral("PDFを選択"), QStringLiteral("PDF (*.pdf *.PDF)"),
                                              QDir::homePath());
        if (file.isEmpty())
            return;
    }
    if (!mCheckDataSave())
        return;
    EditorPackage::Package made;
    m_LB->clearSelection();
    if (const QString problem = EditorPackage::create(folder, name, file, made, rows()); !problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return;
    }
    attachPackage(made.folder, made.dataFile, made.pdf);
    Dialogs::instance().message(kCreated);
}

void EditWindow::mCheckPageCount()
{
    const int listed = rows().rowCount();
    m_PDFpageST->setText(QStringLiteral("PDF page: ") + QString::number(pPdfPageCount));
    m_ListPageST->setText(QStringLiteral("List page: ") + QString::number(listed));
    // Without a readable PDF its length is unknown: no row is offered to be
    // added or removed to match it.
    const bool pdfRead = pPdfPageCount > 0;
    m_LIstAddBV->setEnabled(pdfRead && listed < pPdfPageCount);
    m_ListRemoveBV->setEnabled(pdfRead && listed > pPdfPageCount);
}

bool EditWindow::_FileSave_Action()
{
    if (m_document->isOpen())
        m_document->save();
    return true;
}

void EditWindow::Event_DropObject(const QString& file)
{
    if (!isPdfName(QFileInfo(file).fileName()))
        return;
    const QString name = Fi_Module::mFiMod_RemoveExtesionFromFileName(QFileInfo(file).fileName());
    const QString package = PathText::join(library(), name + QStringLiteral(".pkg"));
    if (QFileInfo(package).isDir()) {
        if (yes(kEditExisting))
            mOpenData(QFileInfo(package).canonicalFilePath());
        return;
    }
    if (!yes(kMakeFromDrop))
        return;
    m_NewDataNameTF->setText(name);
    mMakeNewData(name, file);
}

void EditWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (!firstFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void EditWindow::dropEvent(QDropEvent* event)
{
    const QString file = firstFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // The questions are modal: they are asked once the drop has ended.
    QMetaObject::invokeMethod(
        this, [this, file] { guarded([this, file] { Event_DropObject(file); }); }, Qt::QueuedConnection);
}

void EditWindow::PushButton1_Action()
{
    // The close saves the rows first (Event_Close); rows that cannot be saved
    // and that the user chooses to keep keep the editor open, in edit mode.
    if (close())
        closePdfViewer();
}
