#include "platform/CommandPopup.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>

CommandPopup::CommandPopup(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::TabFocus);
    // Typed text would search the rows and run the one it lands on.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Installed after the list's own filter, so it sees the list's clicks first.
    view()->viewport()->installEventFilter(this);
    // Qt closes the list before it reports the row picked in it; any other
    // activation (there should be none left) is not a choice from the list.
    connect(this, &QComboBox::activated, this, [this](int row) {
        const bool fromList = m_listClosing;
        m_listClosing = false;
        if (fromList && row >= 0)
            emit rowChosen(row);
    });
}

bool CommandPopup::eventFilter(QObject* watched, QEvent* event)
{
    // Qt takes a release over a separator (or between rows) for the row the
    // pointer was over before; such a click picks nothing here.
    if (watched == view()->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const QModelIndex under = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const Qt::ItemFlags needed = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (!under.isValid() || (under.flags() & needed) != needed)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

void CommandPopup::addRows(const QStringList& rows)
{
    for (const QString& row : rows) {
        if (row == QLatin1String("-"))
            insertSeparator(count());
        else
            addItem(row);
    }
}

void CommandPopup::showPopup()
{
    m_listClosing = false;
    QComboBox::showPopup();
}

void CommandPopup::hidePopup()
{
    const bool wasOpen = view() && view()->isVisible();
    QComboBox::hidePopup();
    if (!wasOpen && !m_listClosing)
        return;
    // A pick reports itself right after this; a list closed without one
    // (Escape, a click outside) reports nothing, and the mark goes.
    m_listClosing = true;
    QTimer::singleShot(0, this, [this] { m_listClosing = false; });
}

void CommandPopup::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

void CommandPopup::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F4:
        showPopup();
        event->accept();
        return;
    default:
        // Letters, Home, End and the page keys would move to a row and run it.
        event->ignore();
        return;
    }
}

void CommandPopup::inputMethodEvent(QInputMethodEvent* event)
{
    event->ignore();
}
