// Section E's Special popup: one batch function over the range of rows in
// StartTF and EndTF, checked before it runs, and its undo.
#include "editor/EditorRangeSection.h"

#include "editor/EditWindow.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorRowsSection.h"
#include "platform/CommandPopup.h"

#include "data/EditorDocument.h"
#include "data/EditorPageTable.h"
#include "editor/Gorvanel2Export.h"
#include "editor/PageExport.h"
#include "editor/ReplaceWin.h"
#include "editor/RowRange.h"
#include "editor/RangeFunctions.h"
#include "editor/ZuGorvanelExport.h"
#include "editor/ZuParvelondeExport.h"
#include "modules/OutlineWriter.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"
#include "platform/core/UserFolders.h"
#include "shell/AppContext.h"

#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableView>
#include <QUrl>

using namespace RangeFunctions;

// Runs the batch function chosen in the Special popup over the rows named in the range fields. A
// choice first passes the page count check and takeRange(), then mTreatContents() copies the
// contents column for Undo and hands the work to an export, to the row loop or to the steps after
// it. Paths that run to the end of that method fill the progress bar and save the document, while
// early returns skip both. The table, the undo copy and the PDF path belong to the window and its
// document, not to this section.
void EditorRangeSection::SpecialFuncPU_Change(int row)
{
    // The popup does not keep the keyboard: the keys typed after a choice
    // belong to the list. A refused row stays shown and can be chosen again.
    if (m_SpecialFuncPU->hasFocus())
        m_window.LB()->setFocus();
    // A negative row stands for no choice; it is also the index the popup is given at the end of
    // this method.
    if (row < 0)
        return;
    // Checked before takeRange(), so that the user is not asked about a range for a function that
    // cannot run yet.
    if (needsMatchingPageCount(row) && m_window.rowsSection().pageCountsDiffer()) {
        Dialogs::instance().message(QStringLiteral(
            "To use this function, you have to match the page count of the pdf and the list. To do so, use the "
            "enabled button of the section F"));
        return;
    }
    const RangeAnswer answer = takeRange();
    if (answer == RangeAnswer::Stop)
        return;
    // An empty list runs nothing, yet the popup is still cleared below, as after a finished
    // function.
    if (answer == RangeAnswer::Go)
        mTreatContents(row);
    m_SpecialFuncPU->setCurrentIndex(-1);
}

// Expects fields that takeRange() has accepted, and reads the range from them again. The work
// comes in three stages: the undo copy, the per-row changes, and the functions that treat the
// range in one go.
void EditorRangeSection::mTreatContents(int row)
{
    const RowRange::Rows range = RowRange::fromFields(m_StartTF->text(), m_EndTF->text());
    const qint64 first = range.first;
    const qint64 last = range.last;
    showProgress(0, last - first);

    // Undo must not take a fresh copy first, or it would put back the very state it should leave.
    // Every other row replaces the copy, copying and exporting included, so Undo reaches back to
    // just before the latest function. The copy spans the whole contents column, whatever the
    // range. After a successful Undo the loop below changes nothing, and the document is saved at
    // the end.
    if (row == Undo) {
        if (!exchangeWithBackup(m_window.pageTable(), m_window.document().undoCopy())) {
            Dialogs::instance().message(QStringLiteral("There is nothing to undo."));
            return;
        }
    } else {
        m_window.document().undoCopy() = contentsColumn(m_window.pageTable());
    }

    // The outline export carries on to the common end of the method. The sibling exports return
    // directly, so they neither save the document nor touch the bar again here.
    if (row == ExportOutline) {
        exportOutline();
    } else if (row >= ZuParvelondeWithImages && row <= Gorvanel2WithoutImages) {
        runSiblingExport(row, first, last);
        return;
    } else if (row == Nothing) {
        return;
    }

    QStringList collected;
    const QString prefix = m_window.entry().additionPrefix();
    const QString suffix = m_window.entry().additionSuffix();
    for (qint64 r = first; r <= last; ++r) {
        // Moves the bar on every tenth row only: a range of 25 rows sets 0, 10 and 20, and the end
        // of the method fills the rest.
        if ((r - first) % 10 == 0)
            m_PB->setValue(int(r - first));
        const int cell = int(r);
        switch (row) {
        case AddPrefixSuffix:
            m_window.pageTable().setText(cell, EditorPageTable::ContentsColumn, EditorEntrySection::mAdd(prefix, suffix, m_window.pageTable().contents(cell)));
            break;
        case DeleteContents:
            m_window.pageTable().setText(cell, EditorPageTable::ContentsColumn, QString());
            break;
        case AddToWholeContents:
        case AddToCommaParts:
            m_window.pageTable().setText(cell, EditorPageTable::ContentsColumn,
                            mAddToContents_List(m_window.pageTable().contents(cell), row == AddToWholeContents ? 0 : 1));
            break;
        case FormatNumbers:
            // mFormatNumber() walks the whole range itself, so it is called for the first row
            // only; otherwise each row would be formatted once per row of the range.
            if (r == first)
                mFormatNumber(first, last);
            break;
        // Functions that do their work before or after the loop pass through it without changing a
        // row.
        default:
            break;
        }
        EventLoop::yield();
    }

    // exec() returns once the window is closed, so the table can then be compared with the undo
    // copy taken above. Equal columns mean that nothing was replaced, and the save is skipped.
    if (row == ReplaceAll) {
        ReplaceWin* window = ReplaceWin::instance(&m_window);
        window->pRange = {first, last};
        window->pMode = 0;
        window->setTarget(&m_window.pageTable(), [this](qint64 done) { m_PB->setValue(int(done)); });
        // The window deletes itself when it closes.
        window->exec();
        // A window that replaced nothing (cancelled, an empty find text or an
        // expression that does not compile) leaves the data as it stands.
        if (contentsColumn(m_window.pageTable()) == m_window.document().undoCopy())
            return;
    } else if (row == CopyContents) {
        QGuiApplication::clipboard()->setText(contentsLines(m_window.pageTable(), first, last).join(QLatin1Char('\n')));
    } else if (row == CopyRows) {
        QGuiApplication::clipboard()->setText(rowLines(m_window.pageTable(), first, last).join(QLatin1Char('\n')));
    } else if (row == ExportOddPages || row == ExportEvenPages || row == ExportAllPages) {
        const QList<qint64> pages = pagesToExport(m_window.pageTable(), first, last, row);
        if (!pages.isEmpty()) {
            // A maximum of 0 shows the bar as busy, since the export reports no page numbers. The
            // range of 100 set afterwards ends that state and gives the final step a maximum to
            // fill.
            showProgress(0, 0);
            mExportPDFpage(pages);
            showProgress(0, 100);
        }
    }
    showProgress(m_PB->maximum(), m_PB->maximum());
    // Also reached after Undo, so the restored contents are saved like any other change.
    m_window.document().save();
}

QString EditorRangeSection::mAddToContents_List(const QString& text, int mode) const
{
    return addToContentsList(m_window.entry().additionPrefix(), m_window.entry().additionSuffix(), text, mode);
}

// Takes no undo copy and does not save; mTreatContents() does both around this call.
void EditorRangeSection::mFormatNumber(qint64 first, qint64 last)
{
    for (qint64 r = first; r <= last; ++r) {
        m_window.pageTable().setText(int(r), EditorPageTable::ContentsColumn, formatFirstNumber(m_window.pageTable().contents(int(r))));
        EventLoop::yield();
    }
}

// Each obstacle has its own message and ends the export: no PDF, pages that the PDF refuses, then
// a write that fails. Only IOError is caught here; any other exception goes on to the caller.
void EditorRangeSection::mExportPDFpage(const QList<qint64>& pages)
{
    if (m_window.document().pdf().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("This data has no PDF: there are no pages to export."));
        return;
    }
    // Every page is checked against the PDF before anything is written.
    const QString refusal = PageExport::refusal(pages, PageExport::pageCount(m_window.document().pdf()));
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return;
    }
    Dialogs::instance().message(QStringLiteral(
        "書き出すページ数により、この作業には数分を要する場合があります。作業終了のダイアローグが出るまでお待ちください."));
    QString written;
    try {
        written = PageExport::write(m_window.document().pdf(), pages, UserFolders::desktop(), [] { EventLoop::yield(); });
    } catch (const IOError& error) {
        // The usual words, then which file failed and why (a full Desktop, a
        // PDF that cannot be read), as the other saves report it.
        Dialogs::instance().message(QStringLiteral("Failed to write file.\nErreur:") + error.reason());
        return;
    }
    Dialogs::instance().message(QStringLiteral("PDF、'") + QFileInfo(written).fileName()
                                + QStringLiteral("'をデスクトップに書き出しました。"));
}

void EditorRangeSection::exportOutline()
{
    if (m_window.document().pdf().isEmpty()) {
        Dialogs::instance().message(QStringLiteral("This data has no PDF to receive the outline."));
        return;
    }
    // Every row with contents, over the whole list whatever the range says,
    // becomes a bookmark to its page in a copy of the PDF on the Desktop.
    const QString pdfName = QFileInfo(m_window.document().pdf()).fileName();
    OutlineWriter writer(m_window.document().pdf());
    int bookmarks = 0;
    for (int r = 0; r < m_window.pageTable().rowCount(); ++r) {
        if (!m_window.pageTable().contents(r).isEmpty()) {
            // The bookmark's page is the row's position plus one, not the text in its PDF page
            // column: the row at index 11 leads to page 12.
            writer.addBookmark(pdfName, m_window.pageTable().contents(r), r + 1);
            ++bookmarks;
        }
    }
    // Counted so that a list without contents ends here, before a copy of the PDF is saved and
    // opened.
    if (bookmarks == 0) {
        Dialogs::instance().message(QStringLiteral("No row of the list has contents: there is no outline to write."));
        return;
    }
    const QString copy = writer.saveToDesktop();
    Dialogs::instance().openUrl(QUrl::fromLocalFile(copy));
}

// Gathers what the exports need into one job and starts the exporter that belongs to the row. The
// caller passes only the six rows from ZuParvelondeWithImages to Gorvanel2WithoutImages.
void EditorRangeSection::runSiblingExport(int row, qint64 first, qint64 last)
{
    SiblingExportJob job(m_window.pageTable());
    job.pdf = m_window.document().pdf();
    job.firstRow = first;
    job.lastRow = last;
    // Relies on the order of the rows: the three with images come first, and Gorvanel2WithImages
    // is the last of them.
    job.withPageImages = row <= Gorvanel2WithImages;
    if (AppContext* app = AppContext::instance())
        job.prefFolder = app->pPrefFolder;
    job.progress = [this](qint64 value, qint64 maximum) { showProgress(value, maximum); };
    switch (row) {
    case ZuParvelondeWithImages:
    case ZuParvelondeWithoutImages:
        SiblingExports::mMakeZuParvelondeData(job);
        break;
    case ZuGorvanelWithImages:
    case ZuGorvanelWithoutImages:
        SiblingExports::mMakeZuGorvanelData(job);
        break;
    // With the other four rows named above, only the two Gorvanel2 rows arrive here.
    default:
        SiblingExports::mMakeGorvanel2data(job);
        break;
    }
}
