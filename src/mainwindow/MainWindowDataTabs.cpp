// Opening a data package as a tab: its model, its page of the left panel with
// the tab's own page list and search controls, its settings and page table
// read, and its page view on the right.
//
// The build is all or nothing: a build that fails part-way is taken back whole
// (its tab object and its pages) before the error is reported.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/NewSmartCanvas.h"
#include "data/DataObject.h"
#include "data/PackagePdfLookup.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabOrder.h"
#include "platform/TabPanel.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"
#include "platform/core/EventLoop.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

void MainWindow::mMakeNewTab(const QString& packageFolder)
{
    const int tab = TB()->panelCount();
    const int shownBefore = PDFTb()->value();
    try {
        buildTab(packageFolder, tab);
    } catch (...) {
        dropTab(tab, shownBefore);
        throw;
    }
}

void MainWindow::buildTab(const QString& packageFolder, int tab)
{
    pProtectPref = true;
    pCurrentIDIndex = tab;
    auto* dataTab = new DataTab(*this, tab);
    m_tabs.append(dataTab);
    dataTab->build(packageFolder);
    orderTabChain();
    PDFTb()->setValue(tab);
    dataTab->reveal();
    pProtectPref = false;
}

void MainWindow::dropTab(int tab, int shownBefore)
{
    // The tab may have failed before it was added to the list.
    while (m_tabs.size() > tab)
        m_tabs.takeLast()->discard();
    TB()->removePagesFrom(tab);
    PDFTb()->removePagesFrom(tab);
    PDFTb()->setValue(std::min(shownBefore, PDFTb()->panelCount() - 1));
    pCurrentIDIndex = PDFTb()->value();
    Timer1()->start();
    pProtectPref = false;
}

void MainWindow::orderTabChain()
{
    // Tab follows the form: the left half top to bottom (the file page's
    // buttons and library, then each tab's list and search), the tab bar, the
    // right half. Controls of the pages not shown are passed over.
    QList<QWidget*> chain{m_OpenBT, m_ExportBV, m_FileLB};
    for (const DataTab* tab : std::as_const(m_tabs))
        chain << tab->tabOrder(DataTab::Half::Left);
    chain << m_PDFTb->tabBar() << m_FiveKCB;
    for (const DataTab* tab : std::as_const(m_tabs))
        chain << tab->tabOrder(DataTab::Half::Right);
    TabOrder::chain(chain);
}
