// Handlers of the left half: the page panel kept on the index of the tab
// panel, each data tab's page list, search controls and index toggle, and the
// status line that clears itself.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/PagePane.h"
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/SearchDispatch.h"
#include "mainwindow/TreePageListRows.h"
#include "mainwindow/WindowDataTab.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QUrl>

namespace {

// The maker's web page, opened by the button behind the file list; a build
// may name another with -DPARVELONDE_MAKER_WEB_PAGE="...".
#ifndef PARVELONDE_MAKER_WEB_PAGE
#define PARVELONDE_MAKER_WEB_PAGE "https://ostrel.example.org/"
#endif
const char* const makerWebPage = PARVELONDE_MAKER_WEB_PAGE;

} // namespace

void MainWindow::TB_Change()
{
    if (pTabProtect)
        return;
    pTabProtect = true;
    PDFTb()->setValue(TB()->value());
    pTabProtect = false;
}

void MainWindow::URLBV_Action()
{
    Dialogs::instance().openUrl(QUrl(QString::fromLatin1(makerWebPage)));
}

void MainWindow::LB_Change(int index)
{
    const int row = TreePageListRows(LB(index)).selectedRow();
    if (row < 0)
        return;
    const qint64 page = TreePageListRows(LB(index)).cellTag(row, 0);
    if (dataTab(index).showsCanvas()) {
        dataTab(index).pages()->showPage(page);
        return;
    }
    showPageOfTab(index, page);
    showAndActivate();
}

bool MainWindow::LB_SortColumn(int /*index*/, int /*column*/)
{
    // The rows keep the order of the page table.
    return true;
}

void MainWindow::SearchBT_Action(int index)
{
    const int shown = TB()->value();
    if (SearchTF(shown)->text().isEmpty())
        return;
    if (shown == 0) {
        mSearchFi();
        return;
    }
    mSearch(index);
}

void MainWindow::mSearch(int tab)
{
    DataObject* data = dataObjectOf(tab);
    if (!data || SearchTF(tab)->text().isEmpty())
        return;
    setStatusText(QString());
    WindowDataTab controls(*this, tab);
    // The search gives the event loop turns; nothing can close the window or
    // its tab meanwhile (see LongOperation).
    const SearchOutcome outcome = SearchDispatch::mSearch(*data, controls);
    controls.showSearchOutcome(outcome);
}

void MainWindow::SearchTF_TextChange(int index)
{
    SearchBT(index)->setDefault(!SearchTF(index)->text().isEmpty());
    if (index == 0)
        return;
    if (DataObject* data = dataObjectOf(index))
        data->SearchResult.reset();
}

void MainWindow::connectReturnToFind(int tab)
{
    // Return in a search field runs Find while the field's Find button is the
    // default one, that is while the field holds text.
    connect(SearchTF(tab), &QLineEdit::returnPressed, this, [this, tab] {
        guarded([this, tab] {
            if (SearchBT(tab)->isDefault())
                SearchBT(tab)->click();
        });
    });
}

void MainWindow::searchPopupChanged(int index)
{
    SearchTF(index)->selectAll();
    mWritePkgSettings(index);
}

void MainWindow::SearchObjectPU_Change(int index)
{
    searchPopupChanged(index);
}

void MainWindow::SearchObjectPUNum_Change(int index)
{
    searchPopupChanged(index);
}

void MainWindow::ShowIndexBV_Action(int index)
{
    const bool showIndex = ShowIndexBV(index)->value();
    mReloadList(index, showIndex);
    mWritePkgSettings(index);
}

void MainWindow::mReloadList(int tab, bool showIndex)
{
    DataObject* data = dataObjectOf(tab);
    if (!data)
        return;
    WindowDataTab controls(*this, tab);
    PackageReader::mReloadList(*data, controls, showIndex);
}

void MainWindow::Timer1_Action()
{
    setStatusText(QString());
}

void MainWindow::setStatusText(const QString& text)
{
    StatusST()->setText(text);
    // The status line lies on the file page; a data tab shows the same text in
    // a line of its own, so that a message is seen whichever tab is in front.
    for (DataTab* tab : std::as_const(m_tabs))
        tab->setStatusText(text);
}
