#pragma once
// The data editor. It exists once, is reached through instance(), and takes
// the place of the main windows while edit mode is on: closing it in any way
// ends edit mode. This is its frame: the shared menu bar, the menu commands it
// serves and the Close button; the editing itself grows inside it.
#include "app/MenuHandlerTarget.h"

#include <QMainWindow>
#include <QPointer>

class QPushButton;

class EditWindow : public QMainWindow, public MenuHandlerTarget {
    Q_OBJECT
public:
    // The open editor, made first when none is open.
    static EditWindow* instance();
    // The open editor, or nullptr; makes none.
    static EditWindow* existing();

    void AddMenuHandlers();
    // The Close button: ends edit mode and closes the editor; opens no main window.
    void PushButton1_Action();
    void Event_Close();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    EditWindow();

    QPushButton* PushButton1 = nullptr;
    static QPointer<EditWindow> s_instance;
};
