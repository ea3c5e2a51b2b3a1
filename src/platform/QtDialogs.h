#pragma once
// The real program's dialogs: Qt message boxes, file dialogs and the desktop's
// URL handler. Every box wraps its text, long names included.
#include "platform/core/Dialogs.h"

class QLabel;
class QMessageBox;

class QtDialogs final : public Dialogs {
public:
    void message(const QString& text) override;
    int question(const QString& text, const QStringList& buttons, Icon icon) override;
    QString chooseFile(const QString& prompt, const QString& filter, const QString& startFolder) override;
    QString chooseFolder(const QString& prompt, const QString& startFolder) override;
    QString chooseSaveFile(const QString& prompt, const QString& suggestedName,
                           const QString& startFolder) override;
    QString askText(const QString& prompt, const QString& initial, bool* ok) override;

    // `text` with places where a line may break inside long names (paths,
    // file names, categories), so that a box wraps them and each stays
    // readable whole; what is shown does not change.
    static QString breakable(const QString& text);
    // Gives `box` the program's title and `text`, shown wrapped as breakable()
    // allows while the box's text, copied or read aloud, stays `text`.
    static void prepare(QMessageBox& box, const QString& text);

protected:
    bool handToDesktop(const QUrl& url) override;

private:
    static void copyWithoutBreaks(QLabel* label);
};
