#pragma once
// The help window: a small floating window that shows whatever help text its
// caller puts into it. It exists once, is reached through instance(), and a
// second request simply replaces the text.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class HelpWin : public QWidget {
    Q_OBJECT
public:
    // The help window, made and shown first when none exists.
    static HelpWin* instance();
    // The help window, or nullptr; makes none.
    static HelpWin* existing();

    QPlainTextEdit* TA() const { return m_TA; }
    QPushButton* PushButton1() const { return m_PushButton1; }

    void PushButton1_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpWin();

    QPlainTextEdit* m_TA = nullptr;
    QLabel* m_Label1 = nullptr;
    QPushButton* m_PushButton1 = nullptr;

    static QPointer<HelpWin> s_instance;
};
