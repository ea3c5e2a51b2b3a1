#include "platform/QtDialogs.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {
QWidget* parentWindow()
{
    return QApplication::activeWindow();
}
} // namespace

void QtDialogs::message(const QString& text)
{
    QMessageBox box(parentWindow());
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

int QtDialogs::question(const QString& text, const QStringList& buttons, Icon icon)
{
    QMessageBox box(parentWindow());
    box.setIcon(icon == Icon::Caution ? QMessageBox::Warning : QMessageBox::NoIcon);
    box.setWindowTitle(QApplication::applicationDisplayName());
    box.setText(text);
    QList<QAbstractButton*> made;
    for (int i = 0; i < buttons.size(); ++i) {
        // The first button is the default one, as in the program's question boxes.
        QPushButton* button = box.addButton(buttons[i], i == 0 ? QMessageBox::AcceptRole
                                                               : QMessageBox::RejectRole);
        if (i == 0)
            box.setDefaultButton(button);
        made << button;
    }
    box.exec();
    return int(made.indexOf(box.clickedButton()));
}

QString QtDialogs::chooseFile(const QString& prompt, const QString& filter, const QString& startFolder)
{
    return QFileDialog::getOpenFileName(parentWindow(), prompt,
                                        startFolder.isEmpty() ? QDir::homePath() : startFolder, filter);
}

QString QtDialogs::chooseFolder(const QString& prompt, const QString& startFolder)
{
    return QFileDialog::getExistingDirectory(parentWindow(), prompt,
                                             startFolder.isEmpty() ? QDir::homePath() : startFolder);
}

QString QtDialogs::chooseSaveFile(const QString& prompt, const QString& suggestedName,
                                  const QString& startFolder)
{
    const QString start = startFolder.isEmpty() ? QDir::homePath() : startFolder;
    return QFileDialog::getSaveFileName(parentWindow(), prompt,
                                        suggestedName.isEmpty() ? start : start + QLatin1Char('/') + suggestedName);
}

QString QtDialogs::askText(const QString& prompt, const QString& initial, bool* ok)
{
    return QInputDialog::getText(parentWindow(), QApplication::applicationDisplayName(), prompt,
                                 QLineEdit::Normal, initial, ok);
}

bool QtDialogs::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
