#pragma once
// The About window: the maker's logo, the program's icon, the version, the
// credits page and three ways to reach the developers (write a mail, copy the
// mail address, open the web page). It is modal, has a fixed form and keeps no
// state of its own; the Close button or Escape destroys it.
#include <QDialog>
#include "platform/SingleInstance.h"

#include <QPointer>

class QLabel;
class QPainter;
class QPushButton;
class QTextBrowser;
class QWidget;

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    // The open About window, made (and shown) first when none is open.
    static AboutWindow* instance();

    // The developers' mail address as a mailto URL, and their web page.
    static QString mailUrl();
    static QString webUrl();
    // The credits page (HTML held in the program).
    static QString creditsPage();

    void Canvas1_Paint(QPainter& painter);
    void BevelButton1_Action();
    void BevelButton2_Action();
    void PushButton1_Action();
    void BevelButton3_Action();
    void Label2_Open();
    void HTMLViewer1_Open();
    void Canvas2_Paint(QPainter& painter);
    void Label1_Open();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AboutWindow();
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QWidget* Canvas1 = nullptr;
    QPushButton* BevelButton1 = nullptr;
    QPushButton* BevelButton2 = nullptr;
    QPushButton* PushButton1 = nullptr;
    QPushButton* BevelButton3 = nullptr;
    QLabel* Label2 = nullptr;
    QTextBrowser* HTMLViewer1 = nullptr;
    QWidget* Canvas2 = nullptr;
    QLabel* Label1 = nullptr;

    static SingleInstance<AboutWindow> s_one;
};
