#include "platform/QtDialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace {

// A run of characters without a place to break a line, longer than this, is
// given such places: the box then wraps it rather than running off its edge.
constexpr int kLongestUnbroken = 20;
const QChar kBreakHere(0x200B);   // a zero-width space
// The widest a box's text is laid out on one line before it wraps.
constexpr int kWidestUnwrapped = 500;

QWidget* parentWindow()
{
    return QApplication::activeWindow();
}

// After these a long name breaks most naturally: path parts, words of a file name.
bool endsAPart(QChar c)
{
    return QStringView(u"/\\_-.,;:)]}").contains(c);
}

// A character that a break may follow: not the first half of a pair, nor
// followed by a mark that belongs to it, a space or the end of the text.
bool mayBreakAfter(const QString& text, qsizetype i)
{
    if (text[i].isHighSurrogate() || i + 1 >= text.size())
        return false;
    const QChar next = text[i + 1];
    return !next.isSpace() && !next.isMark() && !next.isLowSurrogate() && !text[i].isSpace();
}

// The places where the text itself may already break a line: between words,
// and between most characters of a Japanese sentence, which needs no help.
std::vector<bool> naturalBreaks(const QString& text)
{
    std::vector<bool> at(text.size() + 1, false);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype p = finder.toNextBoundary(); p >= 0; p = finder.toNextBoundary())
        at[p] = true;
    return at;
}

} // namespace

QString QtDialogs::breakable(const QString& text)
{
    QString out;
    out.reserve(text.size() + text.size() / kLongestUnbroken + 1);
    const std::vector<bool> natural = naturalBreaks(text);
    int unbroken = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        unbroken = c.isSpace() || natural[i + 1] ? 0 : unbroken + 1;
        if (!mayBreakAfter(text, i))
            continue;
        if (endsAPart(c) || unbroken >= kLongestUnbroken) {
            out += kBreakHere;
            unbroken = 0;
        }
    }
    return out;
}

void QtDialogs::prepare(QMessageBox& box, const QString& text)
{
    box.setWindowTitle(QApplication::applicationDisplayName());
    // The program's texts are plain: a name holding "<" is shown as it is.
    box.setTextFormat(Qt::PlainText);
    // The box keeps the text itself, which it copies (Ctrl+C) and gives as
    // its text; the label shown in its place carries the break places, and
    // a screen reader reads it by its name, the text itself.
    box.setText(text);
    auto* own = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* shown = new QLabel(breakable(text), &box);
    shown->setObjectName(QStringLiteral("MessageText"));
    shown->setTextFormat(Qt::PlainText);
    shown->setWordWrap(true);
    shown->setAlignment(own->alignment());
    shown->setContentsMargins(own->contentsMargins());
    shown->setAccessibleName(text);
    // As wide as its longest line, up to the width at which the box itself
    // starts to wrap: a wrapping label alone would ask for its longest word.
    const QScreen* screen = box.screen() ? box.screen() : QApplication::primaryScreen();
    const int widest = std::min(screen->availableGeometry().width() / 2, kWidestUnwrapped);
    int longestLine = 0;
    for (const QString& line : text.split(u'\n'))
        longestLine = std::max(longestLine, shown->fontMetrics().horizontalAdvance(line));
    shown->setMinimumWidth(std::min(longestLine + 1, widest));
    shown->setTextInteractionFlags(own->textInteractionFlags());
    delete box.layout()->replaceWidget(own, shown);
    own->hide();
    copyWithoutBreaks(shown);
}

void QtDialogs::copyWithoutBreaks(QLabel* label)
{
    // A part of the label selected and copied (by the keys, its menu or the
    // selection itself) would carry the break places: while the label lives,
    // what it puts on the clipboard is put there again without them.
    // A text is the label's when it is a part of it, break places included.
    QClipboard* clipboard = QApplication::clipboard();
    const auto clean = [clipboard, label](QClipboard::Mode mode) {
        QString text = clipboard->text(mode);
        if (text.contains(kBreakHere) && label->text().contains(text))
            clipboard->setText(text.remove(kBreakHere), mode);
    };
    QObject::connect(clipboard, &QClipboard::dataChanged, label, [clean] { clean(QClipboard::Clipboard); });
    QObject::connect(clipboard, &QClipboard::selectionChanged, label, [clean] { clean(QClipboard::Selection); });
}

void QtDialogs::message(const QString& text)
{
    QMessageBox box(parentWindow());
    prepare(box, text);
    box.setIcon(QMessageBox::NoIcon);
    box.exec();
}

int QtDialogs::question(const QString& text, const QStringList& buttons, Icon icon)
{
    QMessageBox box(parentWindow());
    box.setIcon(icon == Icon::Caution ? QMessageBox::Warning : QMessageBox::NoIcon);
    prepare(box, text);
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

bool QtDialogs::handToDesktop(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}
