// Section A and the open data's package: a new data from a PDF (chosen or
// dropped), an existing package opened, the open data saved before another
// takes its place. The document opens and makes the data; the section asks it
// and shows its answers.
//
// A data is replaced only once its successor is ready: a cancelled dialog, a
// refused name or a package that cannot be read leave the open data fully
// open, and a data that cannot be saved is let go only as the user chooses.
#include "editor/EditorDataSection.h"

#include "editor/EditWindow.h"
#include "editor/EditorControls.h"
#include "editor/HelpLabel.h"
#include "editor/SaveBeforeLeaving.h"
#include "platform/AccessibleNames.h"
#include "platform/EdgeLocks.h"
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

} // namespace

using namespace EdgeLocks;
using namespace EditorControls;

EditorDataSection::EditorDataSection(EditWindow& window)
    : EditorSection(window)
{
    place(boldLabel(QStringLiteral("A: Data")), m_window.content(), {8, 4, 58, 20}, kTopLeft, QStringLiteral("ST(15)"));
    place(help(QStringLiteral("About the data ...")), m_window.content(), {68, 6, 115, 18}, kTopLeft,
          QStringLiteral("HelpST(0)"));
    m_NewDataNameTF = place(field(QString(), QStringLiteral("new data name")), m_window.content(), {186, 3, 104, 22},
                            kTopLeft, QStringLiteral("NewDataNameTF"));
    m_NewDataBV = place(bevel(QStringLiteral("New ...")), m_window.content(), {294, 3, 58, 22}, kTopLeft,
                        QStringLiteral("NewDataBV"));
    m_NewDataBV->setEnabled(false);
    m_EditDATABV = place(bevel(QStringLiteral("Open ...")), m_window.content(), {356, 3, 64, 22}, kTopLeft,
                         QStringLiteral("EditDATABV"));
    m_OpenDatafolderBT = place(bevel(QStringLiteral("Folder ...")), m_window.content(), {424, 3, 74, 22}, kTopLeft,
                               QStringLiteral("OpenDatafolderBT"));
    AccessibleNames::byHint(m_NewDataNameTF);
}

void EditorDataSection::wire()
{
    connect(m_NewDataBV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { NewDataBV_Action(); }); });
    connect(m_EditDATABV, &QAbstractButton::clicked, this, [this] { AppContext::guarded([this] { EditDATABV_Action(); }); });
    connect(m_NewDataNameTF, &QLineEdit::textChanged, this,
            [this] { AppContext::guarded([this] { NewDataNameTF_TextChange(); }); });
    connect(m_OpenDatafolderBT, &QAbstractButton::clicked, this,
            [this] { AppContext::guarded([this] { OpenDatafolderBT_Action(); }); });
}

void EditorDataSection::NewDataNameTF_TextChange()
{
    m_NewDataBV->setEnabled(!m_NewDataNameTF->text().isEmpty());
}

void EditorDataSection::NewDataBV_Action()
{
    // The name goes as typed: spaces are part of it.
    mMakeNewData(m_NewDataNameTF->text(), QString());
}

void EditorDataSection::EditDATABV_Action()
{
    mOpenData(QString());
}

void EditorDataSection::OpenDatafolderBT_Action()
{
    Dialogs::instance().openUrl(QUrl::fromLocalFile(library()));
}

bool EditorDataSection::mCheckDataSave()
{
    return SaveBeforeLeaving::run(m_window.document());
}

void EditorDataSection::mResetData()
{
    m_window.document().reset();
    m_window.entry().dataReplaced();
    enableDataControls();
}

void EditorDataSection::enableDataControls()
{
    m_window.pageSection().enablePdfButtons();
}

void EditorDataSection::showOpenedData()
{
    m_window.entry().dataReplaced();
    enableDataControls();
    m_window.pageSection().mOpenPDF(m_window.document().pdf());
    m_window.setWindowTitle(QFileInfo(m_window.document().folder()).fileName());
    m_window.rowsSection().mCheckPageCount();
    m_window.pageSection().reportUnreadablePdf();
}

void EditorDataSection::mOpenData(const QString& folder)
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
    if (!mCheckDataSave())
        return;
    EditorDocument::readRows(opening);
    // Bytes that are not UTF-8 cannot be written back as they were: the data
    // opens only once the user knows what a save will do to them.
    if (opening.invalidUtf8 && !yes(damagedQuestion()))
        return;
    m_window.LB()->clearSelection();
    m_window.document().open(std::move(opening));
    showOpenedData();
}

void EditorDataSection::mMakeNewData(const QString& name, const QString& pdf)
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
    m_window.LB()->clearSelection();
    if (const QString problem = m_window.document().create(folder, name, file); !problem.isEmpty()) {
        Dialogs::instance().message(problem);
        return;
    }
    showOpenedData();
    Dialogs::instance().message(kCreated);
}

void EditorDataSection::Event_DropObject(const QString& file)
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

