// A tab's page list, its search controls and its package settings: a row
// chosen shows its page, Find searches the tab's data, the index toggle
// switches the rows, and a changed choice is written to PkgSettings.txt.
#include "mainwindow/DataTab.h"
#include "shell/AppContext.h"

#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/PkgSettings.h"
#include "data/SearchDispatch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// What the user asked: the search field's word and each popup's chosen row.
SearchRequest searchRequestOf(const DataTab::Controls& controls)
{
    SearchRequest request;
    request.word = controls.SearchTF->text();
    request.textRow = controls.SearchObjectPU->currentIndex();
    request.textRowName = controls.SearchObjectPU->currentText();
    request.numberRow = controls.SearchObjectPUNum->currentIndex();
    request.numberRowName = controls.SearchObjectPUNum->currentText();
    return request;
}

// The data read: the page list's rows, the index names after each popup's
// fixed rows and the rows chosen in them. The rows go into the list.
void showReading(const DataTab::Controls& controls, PackageReader::Reading& reading)
{
    TreePageListRows(controls.LB).setRows(std::move(reading.rows));
    controls.SearchObjectPU->addItems(reading.textIndexNames);
    controls.SearchObjectPUNum->addItems(reading.numberIndexNames);
    // The reading gives rows the popups have (a stored row they lack falls
    // back to row 0), or -1 for none.
    controls.SearchObjectPU->setCurrentIndex(reading.textRow);
    controls.SearchObjectPUNum->setCurrentIndex(reading.numberRow);
}

} // namespace

// --- The page list -------------------------------------------------------------

void DataTab::listSelectionChanged()
{
    TreePageListRows rows(m_controls.LB);
    const int row = rows.selectedRow();
    if (row < 0)
        return;
    const qint64 page = rows.cellTag(row, 0);
    if (showsCanvas()) {
        m_pages->showPage(page);
        return;
    }
    showPage(page);
    m_window.showAndActivate();
}

bool DataTab::sortColumnClicked(int /*column*/)
{
    // The rows keep the order of the page table.
    return true;
}

void DataTab::showIndexToggled()
{
    reloadList(m_controls.ShowIndexBV->value());
    writeSettings();
}

void DataTab::reloadList(bool showIndex)
{
    const std::shared_ptr<DataObject> data = m_data;
    if (!data)
        return;
    if (std::optional<QList<PageListRow>> rows = PackageReader::mReloadList(*data, showIndex))
        TreePageListRows(m_controls.LB).setRows(std::move(*rows));
    else
        Dialogs::instance().message(PackageReader::noDataMessage());
}

// --- The search ----------------------------------------------------------------

void DataTab::findClicked()
{
    // On the file page the Find button searches the library.
    const DataTab& shown = m_window.currentTab();
    if (shown.controls().SearchTF->text().isEmpty())
        return;
    if (shown.isFilePage()) {
        m_window.mSearchFi();
        return;
    }
    search();
}

void DataTab::search()
{
    const std::shared_ptr<DataObject> data = m_data;
    if (!data || m_controls.SearchTF->text().isEmpty())
        return;
    m_window.setStatusText(QString());
    // The search gives the event loop turns; nothing can close the window or
    // its tab meanwhile (see LongOperation).
    showSearchOutcome(SearchDispatch::mSearch(*data, searchRequestOf(m_controls)));
}

void DataTab::showSearchOutcome(const SearchOutcome& outcome)
{
    if (outcome.result == SearchOutcome::Result::Nothing)
        return;
    m_window.setStatusText(outcome.status);
    if (outcome.result != SearchOutcome::Result::Found)
        return;
    TreePageListRows rows(m_controls.LB);
    rows.setSelectedRow(-1);
    if (outcome.row >= 0 && outcome.row < rows.rowCount()) {
        // Selecting the row shows its page.
        rows.setSelectedRow(outcome.row);
        return;
    }
    // No row shows the page: the page view goes to it (a negative page is
    // ignored, one past the end shows the last).
    showPage(outcome.page);
    if (outcome.page >= 0)
        m_window.showAndActivate();
}

void DataTab::searchTextChanged()
{
    m_controls.SearchBT->setDefault(!m_controls.SearchTF->text().isEmpty());
    if (m_data)
        m_data->SearchResult.reset();
}

void DataTab::connectReturnToFind()
{
    // Return in the search field runs Find while the field's Find button is
    // the default one, that is while the field holds text.
    connect(m_controls.SearchTF, &QLineEdit::returnPressed, this, [this] {
        AppContext::guarded([this] {
            if (m_controls.SearchBT->isDefault())
                m_controls.SearchBT->click();
        });
    });
}

void DataTab::searchPopupChanged()
{
    m_controls.SearchTF->selectAll();
    writeSettings();
}

// --- The package's settings and page table ---------------------------------------

void DataTab::readSettings(const QString& packageFolder)
{
    PkgSettings::mReadPkgSettings(packageFolder, *m_data);
    m_controls.ShowIndexBV->setValue(m_data->PkgPref.value(3) == 1);
}

void DataTab::readData(const QString& packageFolder)
{
    std::optional<PackageReader::Reading> reading = PackageReader::mReadData(packageFolder, *m_data);
    if (!reading) {
        Dialogs::instance().message(PackageReader::noDataMessage());
        return;
    }
    showReading(m_controls, *reading);
    // The user is told once, as the tab opens.
    if (reading->damaged)
        Dialogs::instance().message(PackageReader::damagedDataMessage());
}

void DataTab::writeSettings()
{
    if (m_window.pProtectPref)
        return;
    const std::shared_ptr<DataObject> data = m_data;
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(m_index));
    PkgSettings::Choices choices;
    choices.textRow = m_controls.SearchObjectPU->currentIndex();
    choices.numberRow = m_controls.SearchObjectPUNum->currentIndex();
    // The page-size button exists once the tab's page view is built; the
    // view keeps it in step with the page size the user chose.
    choices.pageSize = m_controls.PageSizeSeg && m_controls.PageSizeSeg->value();
    choices.showIndex = m_controls.ShowIndexBV->value();
    PkgSettings::mWritePkgSettings(*data, choices);
}
