/*
 * Logs each call, then answers it from the front of that call's own queue, or with a cancel when
 * the queue is empty. The object is in force from its construction until its destruction or until
 * another is installed.
 */
#include "platform/core/ScriptedDialogs.h"

namespace {
template <typename T>
T takeOr(QQueue<T>& queue, const T& fallback)
{
    return queue.isEmpty() ? fallback : queue.dequeue();
}
} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    Dialogs::setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Dialogs installed later stay in force. When two scripts are nested, the end of the inner one
    // brings back the default, not the outer one.
    if (&Dialogs::instance() == this)
        Dialogs::setInstance(nullptr);
}

void ScriptedDialogs::message(const QString& text)
{
    log << text;
    messages << text;
}

int ScriptedDialogs::question(const QString& text, const QStringList&, Icon icon)
{
    log << QStringLiteral("question: ") + text;
    questionIcons << icon;
    // With only 1 queued, the first question gets 1 and the second -1.
    return takeOr(questionAnswers, -1);
}

QString ScriptedDialogs::chooseFile(const QString& prompt, const QString&, const QString&)
{
    log << QStringLiteral("chooseFile: ") + prompt;
    return takeOr(fileAnswers, QString());
}

QString ScriptedDialogs::chooseFolder(const QString& prompt, const QString&)
{
    log << QStringLiteral("chooseFolder: ") + prompt;
    return takeOr(folderAnswers, QString());
}

QString ScriptedDialogs::chooseSaveFile(const QString& prompt, const QString&, const QString&)
{
    log << QStringLiteral("chooseSaveFile: ") + prompt;
    return takeOr(saveAnswers, QString());
}

QString ScriptedDialogs::askText(const QString& prompt, const QString&, bool* ok)
{
    log << QStringLiteral("askText: ") + prompt;
    const QString answer = takeOr(textAnswers, QString());
    // An empty but non-null string counts as typed text.
    if (ok)
        *ok = !answer.isNull();
    return answer;
}

bool ScriptedDialogs::handToDesktop(const QUrl& url)
{
    log << QStringLiteral("openUrl: ") + url.toString();
    openedUrls << url;
    // When false, openUrl() also calls message(), which adds a second log line.
    return openUrlSucceeds;
}
