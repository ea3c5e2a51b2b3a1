#pragma once
// The small floating "Dictionary" window: looks a word up in the dictionary
// service, or with "LatinWord" ticked in the outside Latin-dictionary program,
// and shows what it finds. It collapses to its top strip and remembers its
// place in the preference folder. One window at a time, reached through
// DictionaryAppWindow::instance().
#include "platform/SingleInstance.h"

#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;

class DictionaryAppWindow : public QWidget {
    Q_OBJECT
public:
    // The one dictionary window; creating it reads its place and shows it.
    // A closed window is gone: the next call makes a new one.
    static DictionaryAppWindow* instance();
    ~DictionaryAppWindow() override;

    // The height a look-up gives the window; Minimize keeps the height it had.
    int MyHeight = 600;
    // The older position file, whether or not it exists.
    QString PreFi;

    QPushButton* MinimizeBV = nullptr;
    QCheckBox* LatinWordCB = nullptr;
    QPushButton* OKBV = nullptr;
    QLineEdit* TF = nullptr;
    QTextEdit* TA = nullptr;

    // Looks up the text of TF; nothing happens when it is empty.
    void Search();
    // Mode 0 reads the window's place from "DicAppWinPrefs"; any other mode writes it.
    void Pref(int mode);
    // Runs the Latin-dictionary program on `word` and appends what it prints to
    // TA under a banner; false (and TA untouched) when it could not.
    bool mLatinWORDS(const QString& word);
    // Collapses the window to its strip and brings the current main window forward.
    void Minimize();

    void OKBV_Action();
    void MinimizeBV_Action();
    void LatinWordCB_Action();
    void Event_Open();
    void Event_Close();

    static constexpr int StripHeight = 50;
    static constexpr const char* PrefFileName = "DicAppWinPrefs";
    static constexpr const char* OlderPrefFileName = "DitionaryAppWindowPref";

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DictionaryAppWindow();
    // Return searches; every other key goes on to the field.
    bool TF_KeyDown(int key);
    void lookUpInDictionary();
    QString prefFile() const;
    // Takes the place stored in `file`, when it exists.
    void applyPlace(const QString& file);
    // Left, top, width and height.
    QList<int> place() const;

    static SingleInstance<DictionaryAppWindow> s_one;
};
