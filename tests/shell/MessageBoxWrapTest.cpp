// The program's message boxes and questions wrap long names (paths, file
// names, categories) within the box and the screen.
#include "platform/QtDialogs.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QChar kBreak(0x200B);

// Runs `look` on the box that `show` brings up, then closes the box.
void whenBoxShows(const std::function<void(QMessageBox&)>& look, const std::function<void()>& show)
{
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        look(*box);
        box->done(0);
    });
    poll.start();
    show();
}

// The width the label's text needs when wrapped at the places it allows.
int neededWidth(const QLabel& label)
{
    return QFontMetrics(label.font())
        .boundingRect(QRect(0, 0, label.width(), 1 << 20), Qt::TextWordWrap, label.text())
        .width();
}

} // namespace

TEST(MessageBoxWrap, LongNamesWrapWithinTheBoxAndTheScreen)
{
    const QString category = QStringLiteral("AVeryLongCategoryNameWithoutAnySpace").repeated(6);
    const QString text = QStringLiteral("The work is done.\nThese categories cannot be file names as they stand; "
                                        "their files in \"Index\" are named:\n\"%1\" \u2192 \"%1_2.txt\"\n"
                                        "/home/someone/Documents/ParvelondeData/ActiveData/%1.pkg")
                             .arg(category);
    QtDialogs dialogs;
    const int screenWidth = QApplication::primaryScreen()->availableGeometry().width();
    const auto check = [&](QMessageBox& box) {
        const auto* label = box.findChild<QLabel*>(QStringLiteral("MessageText"));
        ASSERT_TRUE(label);
        QString shown = label->text();
        EXPECT_EQ(shown.remove(kBreak), text) << "what is shown is the text itself";
        EXPECT_LE(neededWidth(*label), label->width());
        EXPECT_LE(box.frameGeometry().width(), screenWidth);
        // A short text keeps one line: the box is as wide as its text asks.
        EXPECT_GT(label->width(), 300);

        // What a screen reader reads and what the user copies is the text
        // itself, with no break places in it.
        EXPECT_EQ(box.text(), text);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name), text);
        // Where the desktop lets a box's text be selected, a name copied
        // from it is the name.
        auto* selectable = const_cast<QLabel*>(label);
        selectable->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        selectable->setSelection(0, int(selectable->text().size()));
        QApplication::clipboard()->clear();
        QTest::keyClick(selectable, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
    };
    whenBoxShows(check, [&] { dialogs.message(text); });
    whenBoxShows(check, [&] { dialogs.question(text, {QStringLiteral("OK"), QStringLiteral("Cancel")}, Dialogs::Icon::Caution); });
}

TEST(MessageBoxWrap, BreaksGoOnlyWhereALineMayBreak)
{
    const struct {
        QString text;
        QString breakable;
    } cases[] = {
        {QStringLiteral("Short words stay as they are."), QStringLiteral("Short words stay as they are.")},
        {QStringLiteral("a/b c.d"), QStringLiteral("a/\u200Bb c.\u200Bd")},
        {QStringLiteral("end.\nnext"), QStringLiteral("end.\nnext")},
        {QStringLiteral("x").repeated(45), QStringLiteral("x").repeated(20) + kBreak + QStringLiteral("x").repeated(20)
                                                + kBreak + QStringLiteral("x").repeated(5)},
        // A Japanese sentence may break between its characters already: "PDF" inside it stays whole.
        {QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。ダイアローグ上でPDF書類を選択してください。"),
         QStringLiteral("Pdf書類が見つかりません。エイリアスが壊れているようです。ダイアローグ上でPDF書類を選択してください。")},
        // A character outside the basic plane is never cut in two.
        {QStringLiteral("x").repeated(19) + QStringLiteral("\U0001D400") + QStringLiteral("y"),
         QStringLiteral("x").repeated(19) + QStringLiteral("\U0001D400") + kBreak + QStringLiteral("y")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QtDialogs::breakable(c.text), c.breakable) << c.text.toStdString();
}
