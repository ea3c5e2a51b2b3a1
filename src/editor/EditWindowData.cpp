// Section A and the open data's package: a new data from a PDF (chosen or
// dropped), an existing package opened, the rows saved, the editor closed.
//
// A data is replaced only once its successor is ready: a cancelled dialog, a
// refused name or a package that cannot be read leave the open data fully
// open, and a data that cannot be saved is never let go.
#include "editor/EditWindow.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorRowsSection.h"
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

void EditWindow::mCheckDataSave()
{
    m_document->saveIfChanged();
}

void EditWindow::mResetData()
{
    m_document->reset();
    m_entry->pProtect = false;
    enableDataControls();
}

void EditWindow::enableDataControls()
{
    m_page->ReloardBV()->setEnabled(!pObjPDFFi().isEmpty());
    m_page->LaunchBV()->setEnabled(!pObjPDFFi().isEmpty());
}

void EditWindow::showOpenedData()
{
    m_entry->pProtect = false;
    enableDataControls();
    m_page->mOpenPDF(pObjPDFFi());
    setWindowTitle(QFileInfo(m_document->folder()).fileName());
    m_rowsSection->mCheckPageCount();
    m_page->reportUnreadablePdf();
}

void EditWindow::mOpenData(const QString& folder)
{
    QString chosen = folder;
    if (chosen.isEmpty()) {
        chosen = Dialogs::instance().chooseFolder(QString(), library());
        if (chosen.isEmpty())
            return;
    }
    QString problem;
    EditorDocument::Opening opening = EditorDocument::locate(chosen, problem);
    if (!problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return;
    }
    // The open data is saved first: the package chosen may be that very one.
    mCheckDataSave();
    EditorDocument::readRows(opening);
    // Bytes that are not UTF-8 cannot be written back as they were: the data
    // opens only once the user knows what a save will do to them.
    if (opening.invalidUtf8 && !yes(damagedQuestion()))
        return;
    m_LB->clearSelection();
    m_document->open(std::move(opening));
    showOpenedData();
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
    mCheckDataSave();
    m_LB->clearSelection();
    if (const QString problem = m_document->create(folder, name, file); !problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return;
    }
    showOpenedData();
    Dialogs::instance().message(kCreated);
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
        this, [this, file] { AppContext::guarded([this, file] { Event_DropObject(file); }); }, Qt::QueuedConnection);
}

void EditWindow::PushButton1_Action()
{
    // A data that cannot be saved stops here: the editor stays open in edit mode.
    mCheckDataSave();
    if (AppContext* app = AppContext::instance())
        app->pEditMode = false;
    closePdfViewer();
    close();
}
