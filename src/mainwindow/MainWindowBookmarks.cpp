// List > "Export as bookmark ...": a copy of the tab's PDF on the Desktop whose
// outline mirrors the tab's page list: the outline itself is the contents,
// and each row of the list is one top-level bookmark of it (a flat outline).
// The package's PDF and the one shown in the tab stay as they are.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/PageListWidget.h"
#include "modules/OutlineWriter.h"
#include "data/MissingPdfMessage.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/TabPanel.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// One bookmark per row of `list`, in row order: the row's whole text (column
// 1, which the list draws cut) and its page (the tag of column 0). The loop
// yields once per row; false when the window, and with it the list, was
// closed meanwhile.
bool addRowsAsBookmarks(PageListWidget* listWidget, const QString& pdfName, OutlineWriter& writer)
{
    const QPointer<PageListWidget> list = listWidget;
    const TreePageListRows rows(listWidget);
    const int n = rows.rowCount();
    for (int i = 0; i < n && list; ++i) {
        // The list can be rebuilt meanwhile (the index rows switched): rows
        // that have gone end the outline.
        if (i >= rows.rowCount())
            break;
        writer.addBookmark(pdfName, rows.cellText(i, 1), int(rows.cellTag(i, 0) + 1));
        EventLoop::yield();
    }
    return !list.isNull();
}

} // namespace

bool MainWindow::_ListExportasbookmark_Action()
{
    Dialogs& dialogs = Dialogs::instance();
    dialogs.message(QStringLiteral(
        "書き出しには数分程度の時間がかかることもあります。作業が終ったら、改めて、ダイアローグでお知らせしますので、このダイアローグを閉じた後、しばらくお待ちください。"));
    const int t = PDFTb()->value();
    if (t == 0)
        return true;

    // The tab and its PDF are taken now: switching tabs while the loop yields
    // does not change what is exported. A page of the panels may come before
    // its tab (while a tab is built).
    const QString pdf = t < m_tabs.size() ? dataTab(t).pdfPath() : QString();
    if (pdf.isEmpty() || !QFileInfo::exists(pdf)) {
        dialogs.message(missingPdfMessage());
        return true;
    }
    OutlineWriter writer(pdf);
    if (!addRowsAsBookmarks(dataTab(t).controls().LB, QFileInfo(pdf).fileName(), writer))
        return true;

    QString copy;
    try {
        copy = writer.saveToDesktop();
    } catch (const IOError& error) {
        // The usual words, and what failed (a full Desktop, a PDF that cannot
        // be read), as the program's error report gives it.
        dialogs.message(QStringLiteral("Failed to write file.\nErreur:") + error.reason());
        return true;
    }
    dialogs.message(QStringLiteral("ブックマーク付きのPDF `") + QFileInfo(copy).fileName()
                    + QStringLiteral("を新たにデスクトップに作成しました。"));
    // Rows whose page the PDF does not have (a page table longer than the
    // PDF) give no bookmark; the user is told how many were left out.
    if (writer.skippedCount() > 0)
        dialogs.message(QStringLiteral("%1 件の行はPDFにないページを指しているため、ブックマークにしませんでした。\n"
                                       "%1 rows point to pages that the PDF does not have and were left out.")
                            .arg(writer.skippedCount()));
    return true;
}
