#pragma once
// The one seam through which the program talks to the user in modal boxes,
// asks for files and folders, and hands a file, folder or web page to the
// desktop. The real program answers with Qt dialogs (QtDialogs); tests answer
// from a script (ScriptedDialogs) and read back the exact texts shown.
#include <QString>
#include <QStringList>
#include <QUrl>

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // A modal message box with an OK button.
    virtual void message(const QString& text) = 0;
    // The picture beside a question's text: none, or the caution sign of a
    // question whose Yes does much at once.
    enum class Icon { None, Caution };
    // A modal question; returns the index in `buttons` of the button pressed,
    // or -1 when the box was dismissed without a choice.
    virtual int question(const QString& text, const QStringList& buttons, Icon icon = Icon::None) = 0;
    // An existing file chosen by the user; empty when cancelled.
    // `filter` is a Qt name filter such as "PDF (*.pdf)"; empty for any file.
    virtual QString chooseFile(const QString& prompt, const QString& filter = {},
                               const QString& startFolder = {}) = 0;
    // An existing folder chosen by the user; empty when cancelled.
    virtual QString chooseFolder(const QString& prompt, const QString& startFolder = {}) = 0;
    // A path to save to, chosen by the user; empty when cancelled.
    virtual QString chooseSaveFile(const QString& prompt, const QString& suggestedName = {},
                                   const QString& startFolder = {}) = 0;
    // A line of text typed by the user; `ok` is false when cancelled.
    virtual QString askText(const QString& prompt, const QString& initial, bool* ok) = 0;
    // Hands a file, folder or web page to the desktop; false when nothing
    // opened it, and the user has then been told so in a message.
    bool openUrl(const QUrl& url);

    // The dialogs in force. Until something is installed, messages go to the
    // log and every question is answered as cancelled, so that model code run
    // without windows never blocks.
    static Dialogs& instance();
    // Installs `dialogs` (not owned; nullptr restores the default).
    static void setInstance(Dialogs* dialogs);

protected:
    // Hands `url` to the desktop; false when no program took it.
    virtual bool handToDesktop(const QUrl& url) = 0;
};
