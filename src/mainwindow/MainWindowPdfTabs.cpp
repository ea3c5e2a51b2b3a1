// The right half's data tabs: each gets a tab of PDFTb with its page view and
// tool row, and its PDF loaded into the view. PDFTb and TB stay on one index:
// each follows the other.
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/NewSmartCanvas.h"
#include "pageview/PagePane.h"
#include "data/DataObject.h"
#include "data/PackageReader.h"
#include "platform/BevelButton.h"
#include "platform/EdgeLocks.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/EventLoop.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QTimer>

void MainWindow::TB_Change()
{
    if (pTabProtect)
        return;
    pTabProtect = true;
    PDFTb()->setValue(TB()->value());
    pTabProtect = false;
}

void MainWindow::PDFTb_Change()
{
    const int value = PDFTb()->value();
    TB()->setValue(value);
    pCurrentIDIndex = value;
}
