// Every caption, label and hint of the editor, the palette and the
// find-and-replace window shows its whole text at the default font: the text,
// measured with the control's font, fits the room the style leaves it inside
// the control, and no other control covers it.
#include "EditorWindowsFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QToolButton>

namespace {

// Where a control draws its text, in the control's coordinates, and what
// part of that room is the control's own drawing (a menu arrow).
struct Room {
    QRect rect;
    Qt::Alignment alignment;
    QRect ownDrawing;
};

Room labelRoom(const QLabel* label)
{
    const int margin = label->margin();
    return {label->contentsRect().adjusted(margin, margin, -margin, -margin), label->alignment(), {}};
}

Room checkBoxRoom(const QCheckBox* box)
{
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    return {box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box), Qt::AlignLeft | Qt::AlignVCenter,
            {}};
}

Room pushButtonRoom(const QPushButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    return {button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button), Qt::AlignCenter, {}};
}

Room toolButtonRoom(const QToolButton* button)
{
    QStyleOptionToolButton option;
    option.initFrom(button);
    const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, button);
    Room room{button->rect().adjusted(frame, frame, -frame, -frame), Qt::AlignCenter, {}};
    if (button->menu()) {
        // The menu's arrow sits at the right end, over the text's room.
        const int arrow = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, &option, button);
        room.ownDrawing = QRect(button->rect().right() + 4 - arrow, 0, arrow - 4, button->height());
    }
    return room;
}

Room lineEditRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->rect();
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    QRect rect = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
    rect = rect.marginsRemoved(field->textMargins());
    constexpr int kFieldMargin = 2;  // QLineEdit keeps this much free at each side of its text
    return {rect.adjusted(kFieldMargin, 0, -kFieldMargin, 0), field->alignment(), {}};
}

// The text a control shows for a user to read, and its room; no text when it
// shows none (a field with no hint, a picture button).
struct Shown {
    QString text;
    Room room;
    bool wraps = false;
};

Shown shownText(const QWidget* control)
{
    if (auto* label = qobject_cast<const QLabel*>(control))
        return {label->text(), labelRoom(label), label->wordWrap()};
    if (auto* box = qobject_cast<const QCheckBox*>(control))
        return {box->text(), checkBoxRoom(box)};
    if (auto* button = qobject_cast<const QPushButton*>(control))
        return {button->text(), pushButtonRoom(button)};
    if (auto* button = qobject_cast<const QToolButton*>(control))
        return {button->toolButtonStyle() == Qt::ToolButtonIconOnly ? QString() : button->text(),
                toolButtonRoom(button)};
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return {field->placeholderText(), lineEditRoom(field)};
    return {};
}

// The rectangle the text takes inside its room, in the control's coordinates.
QRect textRect(const QWidget* control, const Shown& shown)
{
    const QFontMetrics metrics(control->font());
    QSize size(metrics.horizontalAdvance(shown.text), metrics.height());
    if (shown.wraps) {
        size = metrics.boundingRect(QRect(0, 0, shown.room.rect.width(), 100000),
                                    int(shown.room.alignment) | Qt::TextWordWrap, shown.text).size();
    }
    return QStyle::alignedRect(control->layoutDirection(), shown.room.alignment, size, shown.room.rect);
}

// The part of a control that hides what lies under it: a separator draws
// only its line across the middle.
QRect drawnPart(const QWidget* control)
{
    const QRect all = control->rect();
    if (auto* frame = qobject_cast<const QFrame*>(control)) {
        if (frame->frameShape() == QFrame::VLine)
            return QRect(all.center().x() - 1, 0, 2, all.height());
        if (frame->frameShape() == QFrame::HLine)
            return QRect(0, all.center().y() - 1, all.width(), 2);
    }
    return all;
}

// What keeps part of the control's text from the user: the text is wider or
// taller than its room, or another control lies over it. Empty when the whole
// text shows.
QString whatCutsIt(const QWidget* window, const QWidget* control, const Shown& shown)
{
    const QRect text = textRect(control, shown);
    if (!shown.room.rect.contains(text)) {
        return QStringLiteral("needs %1 x %2, has %3 x %4")
            .arg(text.width())
            .arg(text.height())
            .arg(shown.room.rect.width())
            .arg(shown.room.rect.height());
    }
    if (text.intersects(shown.room.ownDrawing))
        return QStringLiteral("its menu arrow lies over its text");
    const QRect onWindow(control->mapTo(window, text.topLeft()), text.size());
    for (const QWidget* other : window->findChildren<QWidget*>()) {
        // A control's children lie over it too (the banner's "Canvas" box).
        if (other == control || !other->isVisibleTo(window) || other->isAncestorOf(control) || other->window() != window)
            continue;
        if (drawnPart(other).translated(other->mapTo(window, QPoint(0, 0))).intersects(onWindow))
            return QStringLiteral("%1 lies over its text").arg(other->objectName());
    }
    return QString();
}

// One line per control of `window` whose text does not show whole.
QStringList cutTexts(const QWidget* window, int* measured)
{
    QStringList cut;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (control->window() != window || !control->isVisibleTo(window))
            continue;
        const Shown shown = shownText(control);
        if (shown.text.isEmpty())
            continue;
        ++*measured;
        const QString why = whatCutsIt(window, control, shown);
        if (!why.isEmpty())
            cut << QStringLiteral("%1 \"%2\": %3").arg(control->objectName(), shown.text, why);
    }
    return cut;
}

class CaptionsFit : public EditorWindowsTest {};

} // namespace

TEST_F(CaptionsFit, EveryCaptionLabelAndHintShowsWholeAtTheDefaultFont)
{
    ASSERT_EQ(QApplication::font(), QFont()) << "the windows are measured at the default font";
    const QList<Window> windows = openWindows();
    ASSERT_EQ(windows.size(), 3);
    // Texts measured in each: the walk reaches the window's controls.
    const int atLeast[] = {50, 3, 5};
    for (int i = 0; i < windows.size(); ++i) {
        int measured = 0;
        const QStringList cut = cutTexts(windows[i].widget, &measured);
        EXPECT_TRUE(cut.isEmpty()) << windows[i].name << ":\n" << cut.join(u'\n').toStdString();
        EXPECT_GE(measured, atLeast[i]) << windows[i].name;
    }
}
