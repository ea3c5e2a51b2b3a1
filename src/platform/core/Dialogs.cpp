/*
 * Keeps one process-wide pointer to the installed dialogs and falls back to a logging object that
 * answers as if cancelled. Opening a URL uses two virtual steps of the same object: its desktop
 * hand-over, then its message box if that fails.
 */
#include "platform/core/Dialogs.h"

#include <QDebug>

namespace {

class LoggingDialogs final : public Dialogs {
public:
    void message(const QString& text) override { qWarning().noquote() << "message:" << text; }
    int question(const QString& text, const QStringList&, Icon) override
    {
        qWarning().noquote() << "question (cancelled):" << text;
        return -1;
    }
    QString chooseFile(const QString&, const QString&, const QString&) override { return {}; }
    QString chooseFolder(const QString&, const QString&) override { return {}; }
    QString chooseSaveFile(const QString&, const QString&, const QString&) override { return {}; }
    QString askText(const QString&, const QString&, bool* ok) override
    {
        if (ok)
            *ok = false;
        return {};
    }

protected:
    bool handToDesktop(const QUrl&) override { return false; }
};

LoggingDialogs loggingDialogs;
// Not owned, so an installed object must be uninstalled before it is destroyed.
Dialogs* current = nullptr;

} // namespace

Dialogs& Dialogs::instance()
{
    return current ? *current : static_cast<Dialogs&>(loggingDialogs);
}

bool Dialogs::openUrl(const QUrl& url)
{
    if (handToDesktop(url))
        return true;
    const QString what = url.isLocalFile() ? url.toLocalFile() : url.toString();
    message(QStringLiteral("\"%1\" could not be opened: no program on this computer took it.").arg(what));
    return false;
}

void Dialogs::setInstance(Dialogs* dialogs)
{
    current = dialogs;
}
