// The editor's single instance, its window events, its help texts and the
// help labels that show them.
#include "editor/EditWindow.h"

#include "shell/AppContext.h"
#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorPageSection.h"
#include "editor/EntryText.h"
#include "editor/HelpLabel.h"
#include "editor/HelpWin.h"
#include "platform/core/Errors.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableView>

SingleInstance<EditWindow> EditWindow::s_one;

namespace {

// What each help label explains, element i for HelpST(i).
const QStringList& helpTexts()
{
    static const QStringList texts{
    // About the data ...
    QStringLiteral("\tTo make a new data, fill the new data name field, and you can select a PDF file for the data.\n\tYou can make several data for one PDF file (Every data must have a unique name). \n\tThe parvelonde data is a pkg file, which is made automatically in the \"ActiveData\" folder (home/documents/Parvelonde/ActiveData).\n\tIn the \"ActiveData\", you can make a hierarchical structure. You can utilize also aliases."),
    // About the section B ...
    QStringLiteral("\t<<A>>: ``A'' will appear in the table of contents.\n\t</A/_/B/>: \"B\" will be registered in the index \"A\" (Every index is independently searchable).\n\n\tFor one page, you can set several items formatted with <<...>>. That is also the case for  </.../_/.../> (but you can not put one item in another). \n\n\tThe item which is not formatted will be searchable as a normal tag. \n"),
    // About C ...
    QStringLiteral("\tIf the index of the original book refer not to page numbers but to section numbers, you have to prepare section number field, otherwise you cant use properly the index. You have only to input the first section number of every page (for the page which does not have any section number, leave the filed empty).\n\n\tTo input section number, fill the text filed of the section C of the window, and push the return key. The number of the text field will be automatically incremented, but please be careful the number suggested is not necessarily correct, because the number is increased always by one ! "),
    // About the button D ...
    QStringLiteral("\tYou can fill the contents field of several pages. To do so, \n\n\t1) Make a text data where the contents for every page must be separated with a return character. \n\t2) Copy the text data.\n\t3) Select on the list the page from which you want to paste the data\n\t4) Paste the data.\n"),
    // About the book page ...
    QStringLiteral("The page numbers of the PDF and those of the original book are not always the same. By linking the two series of page numbers, you can easily find any page of the book.\n\n1) Start: select on the list  the page from which the page count will start, and push \"list sel.\" button.\n2) End: select on the list the page where the page count will end, and push \"list sel.\" button.\n3) Initial val: set the start number of the page count.\n4) Format: you can two kinds of numeral and you can use one of them, or both of them.\n5) Interval: normally the page number increase one by one. \n6) Push the Write button, otherwise the page counting will not be executed. "),
    // About the special menu ...
    QStringLiteral("Special: this set of functions has nothing to do with the page number, except that it treats several pages on the list. With the `special' menu, you apply the same function to  the contents of several pages: replace all, delete ...\n\tTo use ``add suffix or prefix'', you have to fill the prefix field or/and suffix field of the section B."),
    // About F ...
    QStringLiteral("If the total page count of the PDF and that of the list  are not equal, one of the buttons will be enabled: \n\"Add\" when the total page count of the list is smaller than that of PDF; \"Remove\" in the contrary case. We recommend you not to neglect any contradiction between the PDF file and the list. "),
    };
    return texts;
}

// Member `index` of the control set `name`, which the sections make.
template <class Control>
Control* member(const QWidget* content, const QString& name, int index)
{
    auto* control = content->findChild<Control*>(QStringLiteral("%1(%2)").arg(name).arg(index));
    if (!control)
        throw OutOfRangeError(QStringLiteral("%1(%2) does not exist.").arg(name).arg(index));
    return control;
}

// The PDF viewer closes with the editor. It is looked for among the open
// windows, so that closing the editor never makes a viewer only to close it.
void closePdfViewer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("PDFWindow") && window->isVisible())
            window->close();
    }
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

EditWindow* EditWindow::instance()
{
    return s_one.get([] {
        auto* window = new EditWindow();
        window->Event_Open();
        return window;
    });
}

EditWindow* EditWindow::existing()
{
    return s_one.existing();
}

EditWindow::EditWindow()
    : m_document(new EditorDocument(this))
    , m_entryText(new EntryText(this))
{
    // Whatever changed the rows (a Special function, Undo, a replace, a paste,
    // a cell edited in place, Write), the entry field and the palette show
    // the selected row as it now is: the next keystroke must edit that text,
    // not write the old one back.
    connect(&pageTable(), &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& from, const QModelIndex& to) {
        const int row = selectedRow();
        if (row >= from.row() && row <= to.row())
            m_entry->showSelectedContents();
    });
    Layout();
    CreateControls();
    AddMenuHandlers();
    // The palette speaks to the entry text, which the editor answers while it is open.
    DrawWin::share(m_entryText);
}

EditorPageTable& EditWindow::pageTable() const
{
    return m_document->rows();
}

bool EditWindow::pDirtyFrag() const
{
    return m_document->isChanged();
}

const QString& EditWindow::pDataFi() const
{
    return m_document->dataFile();
}

const QString& EditWindow::pObjPDFFi() const
{
    return m_document->pdf();
}

const QStringList& EditWindow::pBackUp() const
{
    return m_document->undoCopy();
}

int EditWindow::pPdfPageCount() const
{
    return m_document->pdfPageCount();
}

void EditWindow::Event_Open()
{
    pHelp = helpTexts();
    setAcceptDrops(true);
    mReadPref();
}

bool EditWindow::Event_Close()
{
    if (!m_data->mCheckDataSave())
        return false;
    // A place that cannot be stored is reported; it keeps no one from closing.
    AppContext::guarded([this] { mWritePref(); });
    if (AppContext* app = AppContext::instance())
        app->pEditMode = false;
    // The palette types into this editor: it goes with it.
    if (DrawWin* palette = DrawWin::existing())
        palette->close();
    return true;
}

void EditWindow::closeEvent(QCloseEvent* event)
{
    // Rows the user chose to keep, or an error, keep the editor open in edit
    // mode, so that nothing typed is lost.
    if (!AppContext::guarded([this] { return Event_Close(); })) {
        event->ignore();
        return;
    }
    event->accept();
    // On Linux a program without a window has no menu bar left to reach: the
    // main window the user would open next comes by itself.
    AppContext* app = AppContext::instance();
    if (app && !app->isQuitting() && app->mainWindowCount() == 0)
        AppContext::guarded([app] { app->mNewMainWindow(); });
}

QLabel* EditWindow::ST(int index) const
{
    return member<QLabel>(m_content, QStringLiteral("ST"), index);
}

HelpLabel* EditWindow::HelpST(int index) const
{
    return member<HelpLabel>(m_content, QStringLiteral("HelpST"), index);
}

QFrame* EditWindow::Sep(int index) const
{
    return member<QFrame>(m_content, QStringLiteral("Sep"), index);
}

int EditWindow::selectedRow() const
{
    const QModelIndexList selected = m_LB->selectionModel()->selectedRows();
    return selected.size() == 1 ? selected.first().row() : -1;
}

void EditWindow::selectRow(int row)
{
    if (row < 0 || row >= pageTable().rowCount()) {
        m_LB->clearSelection();
        return;
    }
    m_LB->selectRow(row);
    m_LB->scrollTo(pageTable().index(row, 0));
}

void EditWindow::LB_Change()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    m_page->showPage(pageTable().text(row, EditorPageTable::PdfPageColumn).toInt());
    m_entry->showSelectedContents();
}

void EditWindow::SwitchModeCB_Action()
{
    m_page->SwitchViewMode();
}

bool EditWindow::LB_SortColumn(int)
{
    // A click on a heading never reorders the rows: their order is the PDF's.
    return true;
}

void EditWindow::HelpST_MouseUp(int index, int, int)
{
    // (A press needs no answer: the release always reaches the label pressed.)
    HelpWin* help = HelpWin::instance();
    // Against the editor's right edge, wherever the user had moved it.
    help->move(geometry().x() + geometry().width(), help->y());
    help->TA()->setPlainText(pHelp.value(index));
}

void EditWindow::showHelpText(const QString& text)
{
    HelpWin* help = HelpWin::instance();
    help->TA()->setPlainText(text);
    help->show();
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
        this, [this, file] { AppContext::guarded([this, file] { m_data->Event_DropObject(file); }); }, Qt::QueuedConnection);
}

void EditWindow::PushButton1_Action()
{
    // The close saves the rows first (Event_Close); rows that cannot be saved
    // and that the user chooses to keep keep the editor open, in edit mode.
    if (close())
        closePdfViewer();
}
