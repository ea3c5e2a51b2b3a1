/*
 * Keeps at most one help window reachable through a shared pointer. instance() builds and shows it
 * on demand, and the caller then fills the text field. Closing deletes the window, which clears
 * the pointer, so the next instance() builds a new, empty one. A caller should therefore fetch the
 * window again rather than keep its address.
 */
#include "editor/HelpWin.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// QPointer resets itself to null when the window is deleted; a plain pointer would be left
// dangling.
QPointer<HelpWin> HelpWin::s_instance;

HelpWin* HelpWin::instance()
{
    if (!s_instance) {
        s_instance = new HelpWin();
        s_instance->show();
    }
    return s_instance;
}

HelpWin* HelpWin::existing()
{
    return s_instance;
}

// It has no parent widget, so no other widget deletes it; its lifetime ends through closing.
HelpWin::HelpWin()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("HelpWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Showing the window leaves the keyboard focus where the user is working.
    setAttribute(Qt::WA_ShowWithoutActivating);
    resize(328, 434);
    setMinimumSize(64, 64);

    // The text grows with the window; the hint and the button stay at the bottom.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 2, 11, 3);
    layout->setSpacing(2);
    m_TA = new QPlainTextEdit(this);
    m_TA->setObjectName(QStringLiteral("TA"));
    // The text wraps at the field's width by default, so it needs no sideways scrolling.
    m_TA->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette paper = m_TA->palette();
    paper.setColor(QPalette::Base, QColor(0xFF, 0xFA, 0xDB));
    m_TA->setPalette(paper);
    layout->addWidget(m_TA, 1);
    m_Label1 = new QLabel(QStringLiteral("It's not necessary to close this window, to see another help. "
                                         "You have only to click the link. \r"),
                          this);
    m_Label1->setObjectName(QStringLiteral("Label1"));
    m_Label1->setWordWrap(true);
    m_Label1->setFixedHeight(37);
    m_Label1->setStyleSheet(QStringLiteral("color: #0000ff"));
    layout->addWidget(m_Label1);
    m_PushButton1 = new QPushButton(QStringLiteral("Close this window"), this);
    m_PushButton1->setObjectName(QStringLiteral("PushButton1"));
    m_PushButton1->setFixedSize(167, 20);
    m_PushButton1->setAutoDefault(false);
    layout->addWidget(m_PushButton1, 0, Qt::AlignLeft);
    connect(m_PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void HelpWin::PushButton1_Action()
{
    close();
}

void HelpWin::keyPressEvent(QKeyEvent* event)
{
    // Escape presses "Close this window".
    if (event->key() == Qt::Key_Escape) {
        // Going through click() gives Escape the same path as the mouse: clicked,
        // PushButton1_Action, close.
        m_PushButton1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
