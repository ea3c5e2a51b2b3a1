// The main window's own menu commands: which items it serves, which of them it
// enables for the tab in front, and the two commands that belong to no other
// part of the window (Edit > Find, Special > Minimize Window).
#include "mainwindow/MainWindow.h"

#include "mainwindow/DataTab.h"
#include "pageview/PagePane.h"
#include "shell/MainMenuBar.h"
#include "platform/PagePanel.h"
#include "platform/TabPanel.h"
#include "platform/core/Errors.h"

#include <QLineEdit>
#include <QScopeGuard>

namespace {

// The item of the shared menu bar that bears `name`. A missing item is a fault
// of the program, reported like any other error that leaves a handler.
MenuItem* menuItem(const QString& name)
{
    MenuItem* item = MainMenuBar::instance()->find(name);
    if (!item || item->kind() != MenuItem::Kind::Command)
        throw NilObjectError(QStringLiteral("NilObjectException: menu item ") + name);
    return item;
}

} // namespace

void MainWindow::AddMenuHandlers()
{
    // Every handler reports the command as handled, so none of these items
    // ever reaches the application object while a main window is in front.
    const QList<QPair<QString, std::function<bool()>>> bindings = {
        {QStringLiteral("FileExportData"), [this] { return _FileExportData_Action(); }},
        {QStringLiteral("FileExportInde"), [this] { return _FileExportInde_Action(); }},
        {QStringLiteral("TabLeft"), [this] { return _TabLeft_Action(); }},
        {QStringLiteral("TabRight"), [this] { return _TabRight_Action(); }},
        {QStringLiteral("PDFNext"), [this] { return _PDFNext_Action(); }},
        {QStringLiteral("PDFBack"), [this] { return _PDFBack_Action(); }},
        {QStringLiteral("PDFDown"), [this] { return _PDFDown_Action(); }},
        {QStringLiteral("PDFFind"), [this] { return _PDFFind_Action(); }},
        {QStringLiteral("PDFUp"), [this] { return _PDFUp_Action(); }},
        {QStringLiteral("PDFGoback"), [this] { return _PDFGoback_Action(); }},
        {QStringLiteral("PDFGoforward"), [this] { return _PDFGoforward_Action(); }},
        {QStringLiteral("ListExportasbookmark"), [this] { return _ListExportasbookmark_Action(); }},
        {QStringLiteral("EditFind"), [this] { return _EditFind_Action(); }},
        {QStringLiteral("DicAppWinfromPDF"), [this] { return _DicAppWinfromPDF_Action(); }},
        {QStringLiteral("SpecialMinimizewindow"), [this] { return _SpecialMinimizewindow_Action(); }},
    };
    for (const auto& [name, handler] : bindings) {
        // Errors go on to the menu's caller, which reports them.
        addMenuHandler(name, [handler](int) { return handler(); });
    }
}

void MainWindow::Event_EnableMenuItems()
{
    // The panels are read afresh for every item: an error half-way leaves the
    // items after it as the automatic enabling set them.
    // A page of the panels may come before its tab (while a tab is built).
    const auto dataTabInFront = [this] { return PDFTb()->value() != 0; };
    const auto pdfViewInFront = [this] {
        const int t = PDFTb()->value();
        return t != 0 && !(t < m_tabs.size() && m_tabs.at(t)->showsCanvas());
    };
    menuItem(QStringLiteral("FileExportData"))->setEnabled(TB()->value() == 0);
    menuItem(QStringLiteral("FileExportInde"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("ListExportasbookmark"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("PDFBack"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("PDFDown"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("PDFFind"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("PDFGoback"))->setEnabled(pdfViewInFront());
    menuItem(QStringLiteral("PDFGoforward"))->setEnabled(pdfViewInFront());
    menuItem(QStringLiteral("PDFNext"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("PDFUp"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("TabLeft"))->setEnabled(dataTabInFront());
    menuItem(QStringLiteral("TabRight"))->setEnabled(dataTabInFront());
}

bool MainWindow::_EditFind_Action()
{
    // The search field of the page in front: the library's on the file page,
    // the data's own on a data tab. Nothing is searched yet.
    QLineEdit* field = currentTab().controls().SearchTF;
    field->setFocus(Qt::ShortcutFocusReason);
    field->selectAll();
    return true;
}

bool MainWindow::_SpecialMinimizewindow_Action()
{
    // Width first, then height; the top-left corner stays where it is.
    resize(minimumWidth(), height());
    resize(width(), minimumHeight());
    return true;
}
