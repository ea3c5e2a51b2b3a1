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
    bool openUrl(const QUrl&) override { return false; }
};

LoggingDialogs loggingDialogs;
Dialogs* current = nullptr;

} // namespace

Dialogs& Dialogs::instance()
{
    return current ? *current : static_cast<Dialogs&>(loggingDialogs);
}

void Dialogs::setInstance(Dialogs* dialogs)
{
    current = dialogs;
}
