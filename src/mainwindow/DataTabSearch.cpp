// A tab's page list, its search controls and its package settings: a row
// chosen shows its page, Find searches the tab's data, the index toggle
// switches the rows, and a changed choice is written to PkgSettings.txt.
#include "mainwindow/DataTab.h"

#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "data/PkgSettings.h"
#include "data/SearchDispatch.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/TreePageListRows.h"
#include "mainwindow/WindowDataTab.h"
#include "pageview/PagePane.h"
#include "platform/BevelButton.h"
#include "platform/core/Errors.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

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
    WindowDataTab controls(m_window, *this);
    PackageReader::mReloadList(*data, controls, showIndex);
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
    WindowDataTab controls(m_window, *this);
    // The search gives the event loop turns; nothing can close the window or
    // its tab meanwhile (see LongOperation).
    const SearchOutcome outcome = SearchDispatch::mSearch(*data, controls);
    controls.showSearchOutcome(outcome);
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
        handle([this] {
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
    WindowDataTab controls(m_window, *this);
    PkgSettings::mReadPkgSettings(packageFolder, *m_data, controls);
}

void DataTab::readData(const QString& packageFolder)
{
    WindowDataTab controls(m_window, *this);
    PackageReader::mReadData(packageFolder, *m_data, controls);
}

void DataTab::writeSettings()
{
    if (m_window.pProtectPref)
        return;
    const std::shared_ptr<DataObject> data = m_data;
    if (!data)
        throw NilObjectError(QStringLiteral("Tab %1 has no data.").arg(m_index));
    WindowDataTab controls(m_window, *this);
    PkgSettings::mWritePkgSettings(*data, controls);
}
