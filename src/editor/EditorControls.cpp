/*
 * Builds the controls of the editor's form, one function per kind, so that alignment, hints, menus
 * and popup behaviour are set in one place. Each function returns a new control without a parent,
 * and the caller must place it in the window, which then owns it. No signals are connected here;
 * the sections do that themselves.
 */
#include "editor/EditorControls.h"

#include "editor/HelpLabel.h"
#include "platform/BevelButton.h"
#include "platform/CommandPopup.h"
#include "platform/FocusedWheel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

namespace EditorControls {

QLabel* label(const QString& text, Qt::Alignment alignment, bool bold)
{
    auto* control = new QLabel(text);
    control->setAlignment(alignment);
    if (bold) {
        // font() gives the control's present font, so only the weight changes in the copy, which
        // has to be set back to take effect.
        QFont font = control->font();
        font.setBold(true);
        control->setFont(font);
    }
    return control;
}

QLabel* boldLabel(const QString& text)
{
    return label(text, Qt::AlignLeft | Qt::AlignVCenter, true);
}

QLineEdit* field(const QString& text, const QString& hint, bool rightAligned)
{
    auto* control = new QLineEdit(text);
    control->setPlaceholderText(hint);
    if (rightAligned)
        control->setAlignment(Qt::AlignRight);
    return control;
}

BevelButton* bevel(const QString& caption, bool withMenu)
{
    auto* control = new BevelButton;
    control->setText(caption);
    if (withMenu) {
        // The rows come from the button's Open handler.
        control->setMenu(new QMenu(control));
        // A press opens the menu at once and the button sends no click of its own, so commands
        // must be connected to the menu's rows.
        control->setPopupMode(QToolButton::InstantPopup);
    }
    return control;
}

// A popup holding a setting.
QComboBox* popup(const QStringList& rows, int selected)
{
    auto* control = new QComboBox;
    control->addItems(rows);
    // The index is set after the rows are added, because an empty combo box has no row to select.
    control->setCurrentIndex(selected);
    FocusedWheel::require(control);
    return control;
}

// A popup whose rows run commands; it shows no row.
CommandPopup* commandPopup(const QStringList& rows)
{
    auto* control = new CommandPopup;
    control->addRows(rows);
    // -1 means no current row, and it is set last so that adding rows cannot leave one showing.
    control->setCurrentIndex(-1);
    return control;
}

QFrame* line(QFrame::Shape shape)
{
    auto* control = new QFrame;
    control->setFrameShape(shape);
    control->setFrameShadow(QFrame::Sunken);
    return control;
}

HelpLabel* help(const QString& text, bool wraps)
{
    auto* control = new HelpLabel(text);
    control->setWordWrap(wraps);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return control;
}

} // namespace EditorControls
