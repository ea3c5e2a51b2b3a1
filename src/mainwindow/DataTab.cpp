/*
 * Takes a tab from construction through build and reveal to its deletion. Building makes the list
 * side, reads the package, then makes the page side and loads the PDF; reveal() then shows the
 * list side. Both give the event loop turns between controls, so other handlers can run while the
 * tab is half made.
 */
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PackagePdfQuestion.h"
#include "mainwindow/PageListWidget.h"
#include "pageview/PagePane.h"
#include "shell/AppContext.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"
#include "platform/EdgeLocks.h"
#include "platform/core/EventLoop.h"
#include "data/DataObject.h"
#include "data/PackageReader.h"

#include <QTimer>

#include "pageview/NewSmartCanvas.h"
#include "platform/BevelButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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
    // Only controls still alive are listed: the fields are QPointers, which turn null when a
    // control is deleted elsewhere.
    for (QWidget* member : members())
        delete member;
}

void DataTab::build(const QString& packageFolder)
{
    // Kept local until the left half stands, so data() stays null during the yields below.
    auto data = std::make_shared<DataObject>();
    data->Constructor();
    data->DataPackageFi = packageFolder;
    QWidget* page = m_window.TB()->appendPage();
    for (QWidget* member : makeLeftHalf()) {
        m_window.placeOnPage(member, page);
        m_leftHalf.append(member);
        EventLoop::yield();
    }
    makeStatusLine(page);
    m_controls.WaitST->show();
    m_controls.LB->hide();
    // Needs the left half made, since it copies geometry onto those controls.
    matchFilePage(m_window.dataTab(0));
    m_controls.ShowIndexBV->setEnabled(true);
    m_controls.ShowIndexBV->setText(QStringLiteral("Index"));
    connectReturnToFind();

    m_packageFolder = packageFolder;
    m_pdfPath = PackagePdfQuestion::pdfOf(packageFolder);
    // Must be set before openRightHalf(): loadPdf() raises NilObjectError without data, and takes
    // the page fit from its stored settings.
    m_data = data;
    readSettings(packageFolder);
    readData(packageFolder);
    openRightHalf();
    // FindTF exists only once the right half is made.
    m_controls.FindTF->setAccessibleName(m_controls.FindTF->placeholderText());
}

void DataTab::openRightHalf()
{
    // Keeps the timer from firing in the yields below, while the right half is incomplete.
    m_window.Timer1()->stop();
    QWidget* page = m_window.PDFTb()->appendTab(PackageReader::tabCaptionOf(m_packageFolder, m_index));
    for (QWidget* member : makeRightHalf()) {
        m_window.placeOnPage(member, page);
        member->show();
        EventLoop::yield();
    }
    // The loop showed every member, but canvas and view overlap, and the tab opens on the view.
    m_controls.ViewCanvas->hide();
    PageView* view = m_controls.PDFView;
    EdgeLocks::setGeometry(view, QRect(view->pos(), m_window.dataTab(0).controls().PDFView->size()));
    loadPdf(m_pdfPath);
    m_window.Timer1()->start();
}

void DataTab::reveal()
{
    for (const QPointer<QWidget>& member : std::as_const(m_leftHalf)) {
        if (member)
            member->show();
        EventLoop::yield();
    }
    m_leftHalf.clear();
    // Comes after the loop, which shows the notice again as one of the left half.
    m_controls.WaitST->hide();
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

QWidget* DataTab::filePage() const
{
    // Page 0 whatever the index: controls are placed here first, then build() moves them.
    return m_window.TB()->page(0);
}

QWidget* DataTab::filesTab() const
{
    return m_window.PDFTb()->page(0);
}


bool DataTab::showsCanvas() const
{
    return m_pages && m_pages->showsCanvas();
}
