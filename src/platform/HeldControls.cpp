/*
 * Takes a snapshot of each watched control and listens to its change signals; when one arrives,
 * the refusal callback decides whether the new content becomes the snapshot or the old one is
 * written back. Trees have no snapshot: a refused expand or collapse is toggled back instead. The
 * map of snapshots doubles as the record of which controls are watched, and m_restoring marks the
 * control being written to, so that the signals this sets off are ignored.
 */
#include "platform/HeldControls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTextEdit>
#include <QTreeView>

#include <utility>

namespace {

// What `control` shows, in a form that can be put back; invalid for a widget
// that is not one of the controls kept.
QVariant shownBy(const QWidget* control)
{
    if (const auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(control))
        return text->toPlainText();
    if (const auto* text = qobject_cast<const QTextEdit*>(control))
        return text->toHtml();
    // Must come before the QAbstractButton test, which a check box also passes: a partly checked
    // box would lose its third state in a bool.
    if (const auto* box = qobject_cast<const QCheckBox*>(control))
        return int(box->checkState());
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->isCheckable() ? QVariant(button->isChecked()) : QVariant();
    // The row alone is not enough: an editable popup can show typed text that belongs to no row.
    if (const auto* popup = qobject_cast<const QComboBox*>(control))
        return QVariantList{popup->currentIndex(), popup->currentText()};
    return {};
}

// Reads each value in the form shownBy gave it, so the two must test the types in the same order
// and change together.
void show(QWidget* control, const QVariant& shown)
{
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        field->setText(shown.toString());
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        text->setPlainText(shown.toString());
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        text->setHtml(shown.toString());
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        // A box's handler follows its state: the state put back is the one
        // its handler last saw, and runs it no second time.
        const QSignalBlocker quiet(box);
        box->setCheckState(Qt::CheckState(shown.toInt()));
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        const QSignalBlocker quiet(button);
        button->setChecked(shown.toBool());
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        const QVariantList parts = shown.toList();
        // The row goes first, because choosing a row of an editable popup overwrites its edit
        // text; the typed text is then laid over it.
        popup->setCurrentIndex(parts.value(0).toInt());
        if (popup->isEditable())
            popup->setEditText(parts.value(1).toString());
    }
}

} // namespace

HeldControls::HeldControls(std::function<bool(QWidget*)> refused, QObject* parent)
    : QObject(parent), m_refused(std::move(refused))
{
}

void HeldControls::watch(const std::function<bool(const QWidget*)>& watched)
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // Skipping a watched control keeps its older snapshot and avoids connecting its signals
        // twice.
        if (!m_shown.contains(widget) && watched(widget->window()))
            follow(widget);
    }
}

void HeldControls::watchAlso(QWidget* widget)
{
    if (!m_shown.contains(widget))
        follow(widget);
}

void HeldControls::release()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_shown.clear();
}

void HeldControls::follow(QWidget* control)
{
    if (auto* tree = qobject_cast<QTreeView*>(control)) {
        followTree(tree);
        return;
    }
    // Labels, containers and plain push buttons give an invalid value here and are left alone.
    const QVariant shown = shownBy(control);
    if (!shown.isValid())
        return;
    m_shown.insert(control, shown);
    const auto changed = [this, control] { this->changed(control); };
    if (auto* field = qobject_cast<QLineEdit*>(control)) {
        m_connections << connect(field, &QLineEdit::textChanged, this, changed);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(control)) {
        m_connections << connect(text, &QPlainTextEdit::textChanged, this, changed);
    } else if (auto* text = qobject_cast<QTextEdit*>(control)) {
        m_connections << connect(text, &QTextEdit::textChanged, this, changed);
    } else if (auto* box = qobject_cast<QCheckBox*>(control)) {
        m_connections << connect(box, &QCheckBox::stateChanged, this, changed);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        m_connections << connect(button, &QAbstractButton::toggled, this, changed);
    } else if (auto* popup = qobject_cast<QComboBox*>(control)) {
        m_connections << connect(popup, &QComboBox::currentIndexChanged, this, changed);
        m_connections << connect(popup, &QComboBox::editTextChanged, this, changed);
    }
    // The control is already being torn down at this point, so the pointer serves only as a key.
    m_connections << connect(control, &QObject::destroyed, this, [this, control] { m_shown.remove(control); });
}

void HeldControls::changed(QWidget* control)
{
    // The control's own signals while it is put back are no news.
    if (control == m_restoring || !m_shown.contains(control))
        return;
    if (!m_refused(control)) {
        m_shown[control] = shownBy(control);
        return;
    }
    const QVariant kept = m_shown.value(control);
    // One change can arrive through two signals, as a popup's row and text do; nothing is written
    // when the content already matches.
    if (shownBy(control) == kept)
        return;
    const QScopedValueRollback<QWidget*> restoring(m_restoring, control);
    show(control, kept);
}

void HeldControls::followTree(QTreeView* tree)
{
    // A row opened or closed from a turn is put back as it was: what lies
    // under it is the business of the tree's own handlers.
    m_shown.insert(tree, QVariant());
    const auto putBack = [this, tree](const QModelIndex& row) {
        if (m_restoring == tree || !m_shown.contains(tree) || !m_refused(tree))
            return;
        const QScopedValueRollback<QWidget*> restoring(m_restoring, tree);
        // Toggling emits the opposite signal, which comes straight back to this handler; without
        // m_restoring set, a refused row would flip back and forth without end.
        tree->setExpanded(row, !tree->isExpanded(row));
    };
    m_connections << connect(tree, &QTreeView::expanded, this, putBack);
    m_connections << connect(tree, &QTreeView::collapsed, this, putBack);
    m_connections << connect(tree, &QObject::destroyed, this, [this, tree] { m_shown.remove(tree); });
}
