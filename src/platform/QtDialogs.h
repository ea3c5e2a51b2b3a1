#pragma once
// The real program's dialogs: Qt message boxes, file dialogs and the desktop's
// URL handler.
#include "platform/core/Dialogs.h"

class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    int question(const QString& text, const QStringList& buttons, Icon icon) override;
    QString chooseFile(const QString& prompt, const QString& filter, const QString& startFolder) override;
    QString chooseFolder(const QString& prompt, const QString& startFolder) override;
    QString chooseSaveFile(const QString& prompt, const QString& suggestedName,
                           const QString& startFolder) override;
    QString askText(const QString& prompt, const QString& initial, bool* ok) override;
    bool openUrl(const QUrl& url) override;
};
