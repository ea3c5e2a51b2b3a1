#pragma once
// A main window: the library's file page and one tab per open data.
#include "app/MenuHandlerTarget.h"

#include <QMainWindow>

class MainWindow : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The window's index in App::pMainWindowArray.
    int pMyIDNum = 0;

    void Event_Open();
    void Event_Activate();
    void Event_Close();
    void AddMenuHandlers();
    void Event_EnableMenuItems() override;

    // Brings the window to the front and activates it.
    void showAndActivate();
    // Closes the window on the application's behalf (the registry has already
    // let it go).
    void closeByApp();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool m_closingByApp = false;
};
