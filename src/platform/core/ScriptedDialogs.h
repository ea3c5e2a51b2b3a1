#pragma once
// Dialogs that answer from a script and record what they were asked, for tests
// and for driving windows without a person. Every call appends one line to
// `log`: the exact text of a message, or "question: <text>", "chooseFile: <prompt>",
// "chooseFolder: <prompt>", "chooseSaveFile: <prompt>", "askText: <prompt>",
// "openUrl: <url>". An exhausted queue answers as a cancel.
#include "platform/core/Dialogs.h"

#include <QList>
#include <QQueue>

class ScriptedDialogs : public Dialogs {
public:
    // Installs itself as Dialogs::instance() for its lifetime.
    ScriptedDialogs();
    ~ScriptedDialogs() override;

    QStringList log;          // every call, in order
    QStringList messages;     // the texts of message() only
    QList<QUrl> openedUrls;   // every url handed to openUrl()
    QList<Icon> questionIcons;   // the icon of every question, in order

    QQueue<int> questionAnswers;
    QQueue<QString> fileAnswers;
    QQueue<QString> folderAnswers;
    QQueue<QString> saveAnswers;
    QQueue<QString> textAnswers;   // a null QString answers as cancelled
    bool openUrlSucceeds = true;   // false: no program takes what openUrl() hands over

    void message(const QString& text) override;
    int question(const QString& text, const QStringList& buttons, Icon icon) override;
    QString chooseFile(const QString& prompt, const QString& filter, const QString& startFolder) override;
    QString chooseFolder(const QString& prompt, const QString& startFolder) override;
    QString chooseSaveFile(const QString& prompt, const QString& suggestedName,
                           const QString& startFolder) override;
    QString askText(const QString& prompt, const QString& initial, bool* ok) override;

protected:
    bool handToDesktop(const QUrl& url) override;
};
