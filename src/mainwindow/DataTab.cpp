#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "pageview/PagePane.h"
#include "shell/AppContext.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

DataTab::DataTab(MainWindow& window, int index)
    : QObject(&window)
    , m_window(window)
    , m_index(index)
{
}

DataTab::~DataTab()
{
    // The pane lets go of its view first; the controls that the tab's pages
    // have not taken along go with the tab.
    delete m_pages;
    for (QWidget* member : members())
        delete member;
}

void DataTab::discard()
{
    for (QWidget* member : members())
        member->hide();
    // One of the tab's controls may be running the handler that gives up the
    // tab: the tab and its controls go on a later turn of the event loop.
    deleteLater();
}

QList<QWidget*> DataTab::members() const
{
    QList<QWidget*> all{m_controls.LB, m_controls.WaitST, m_controls.SearchBT, m_controls.SearchObjectPU,
                        m_controls.SearchTF, m_controls.SearchObjectPUNum, m_controls.Label1, m_controls.Label2,
                        m_controls.ShowIndexBV, m_controls.PDFView, m_controls.FindTF, m_controls.PrevPageBV,
                        m_controls.NextPageBV, m_controls.LaunchBV, m_controls.PageNumTF, m_controls.CameraBV,
                        m_controls.CanvasCB, m_controls.PageSizeSeg, m_controls.ViewCanvas, m_statusLine};
    all.removeAll(nullptr);
    return all;
}

void DataTab::name(QWidget* control, const char* arrayName) const
{
    control->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(arrayName)).arg(m_index));
}

QWidget* DataTab::filePage() const
{
    return m_window.TB()->page(0);
}

QWidget* DataTab::filesTab() const
{
    return m_window.PDFTb()->page(0);
}

void DataTab::handle(const std::function<void()>& handler)
{
    AppContext::guarded([&handler] {
        handler();
        return true;
    });
}

bool DataTab::showsCanvas() const
{
    return m_pages && m_pages->showsCanvas();
}
