#include "editor/EditWindow.h"

#include "app/App.h"
#include "app/MainMenuBar.h"
#include "app/WindowPlacement.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QPushButton>

QPointer<EditWindow> EditWindow::s_instance;

EditWindow* EditWindow::instance()
{
    if (!s_instance)
        s_instance = new EditWindow();
    return s_instance;
}

EditWindow* EditWindow::existing()
{
    return s_instance;
}

EditWindow::EditWindow()
{
    // The shared menu bar comes first, before any other property is set.
    setMenuBar(MainMenuBar::instance()->menuBarFor(this));
    setObjectName(QStringLiteral("EditWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1000, 600);
    auto* central = new QWidget(this);
    setCentralWidget(central);
    PushButton1 = new QPushButton(QStringLiteral("Close"), central);
    PushButton1->setObjectName(QStringLiteral("PushButton1"));
    PushButton1->move(10, 10);
    connect(PushButton1, &QPushButton::clicked, this, [this] {
        App::guarded([this] {
            PushButton1_Action();
            return true;
        });
    });
    AddMenuHandlers();
}

void EditWindow::AddMenuHandlers()
{
    // Row stepping, saving and page moves act on the rows and the page view
    // that the editor shows; with none shown there is nothing to do.
    const auto nothingToDo = [](int) { return true; };
    addMenuHandler(QStringLiteral("ListBack"), nothingToDo);
    addMenuHandler(QStringLiteral("FileSave"), nothingToDo);
    addMenuHandler(QStringLiteral("ListNext"), nothingToDo);
    addMenuHandler(QStringLiteral("PDFUp"), nothingToDo);
    addMenuHandler(QStringLiteral("PDFDown"), nothingToDo);
    addMenuHandler(QStringLiteral("SpecialMinimizewindow"), [this](int) {
        showMinimized();
        return true;
    });
    WindowPlacement::addPlacementHandlers(*this, this);
}

void EditWindow::PushButton1_Action()
{
    if (App* app = App::instance())
        app->pEditMode = false;
    close();
}

void EditWindow::Event_Close()
{
    // However the editor closes, edit mode ends with it.
    if (App* app = App::instance())
        app->pEditMode = false;
}

void EditWindow::closeEvent(QCloseEvent* event)
{
    Event_Close();
    event->accept();
}
