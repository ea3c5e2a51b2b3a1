// The program with a book's package open: started by bench_peak_memory with
// the package's folder (in the library of the home it is given) as argument,
// it starts as the program does, opens the package in the main window as the
// Open button does, runs until the first page is drawn, writes
// "opened <rows>" and quits. Messages are written on the standard error.
#include "Settle.h"

#include "app/App.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "modules/FileTypes1.h"
#include "platform/PageView.h"
#include "platform/PagePanel.h"
#include "platform/core/ScriptedDialogs.h"


#include <cstdio>

int main(int argc, char** argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    FileTypes1::_Initialize();
    App app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: package_opened <package folder>\n", stderr);
        return 2;
    }
    ScriptedDialogs dialogs;
    app.Event_Open();
    MainWindow* window = app.currentMainWindow();
    if (!window) {
        std::fputs("no main window\n", stderr);
        return 1;
    }
    window->pTabProtect = true;
    window->mMakeNewTab(QString::fromLocal8Bit(argv[1]));
    window->pTabProtect = false;
    const int tab = window->TB()->value();
    PageView* view = window->dataTab(tab).controls().PDFView;
    settle([&] { return view->renderCount() > 0; });
    for (const QString& message : std::as_const(dialogs.messages))
        std::fprintf(stderr, "%s\n", qPrintable(message));
    reportOpened(window->dataTab(tab).controls().LB->model()->rowCount());
    app.quitProgram();
    return 0;
}
