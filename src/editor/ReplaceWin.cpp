#include "editor/ReplaceWin.h"

#include "data/EditorPageTable.h"
#include "editor/FindReplace.h"
#include "platform/AccessibleNames.h"
#include "platform/TabOrder.h"
#include "platform/EdgeLocks.h"
#include "platform/LongOperation.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Errors.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<ReplaceWin> ReplaceWin::s_instance;

ReplaceWin* ReplaceWin::instance(QWidget* parent)
{
    if (!s_instance)
        s_instance = new ReplaceWin(parent);
    return s_instance;
}

ReplaceWin* ReplaceWin::existing()
{
    return s_instance;
}

ReplaceWin::ReplaceWin(QWidget* parent)
    : QDialog(parent)
{
    using namespace EdgeLocks;
    setObjectName(QStringLiteral("ReplaceWin"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle(QString());
    resize(464, 98);
    setMinimumSize(64, 64);

    m_Label1 = place(new QLabel(QStringLiteral("Find:")), this, {18, 8, 78, 19}, Left | Top, QStringLiteral("Label1"));
    m_TF[0] = place(new QLineEdit, this, {108, 8, 348, 22}, Left | Top | Right, QStringLiteral("TF(0)"));
    m_Label2 = place(new QLabel(QStringLiteral("Replace:")), this, {18, 35, 78, 20}, Left | Top,
                     QStringLiteral("Label2"));
    m_TF[1] = place(new QLineEdit, this, {108, 36, 348, 22}, Left | Top | Right, QStringLiteral("TF(1)"));
    m_GrepCB = place(new QCheckBox(QStringLiteral("Regular expression")), this, {108, 69, 183, 20}, Left | Bottom,
                     QStringLiteral("GrepCB"));
    m_ReplaceBT = place(new QPushButton(QStringLiteral("OK")), this, {343, 69, 108, 20}, Right | Bottom,
                        QStringLiteral("ReplaceBT"));
    m_PushButton1 = place(new QPushButton(QStringLiteral("Cancel")), this, {18, 69, 80, 20}, Left | Bottom,
                          QStringLiteral("PushButton1"));
    AccessibleNames::byLabel(m_TF[0], m_Label1);
    AccessibleNames::byLabel(m_TF[1], m_Label2);
    // Tab: the two fields, then the bottom row left to right.
    TabOrder::chain({m_TF[1], m_PushButton1, m_GrepCB, m_ReplaceBT});
    // Neither button is the default: Return in a field must not replace.
    m_ReplaceBT->setAutoDefault(false);
    m_PushButton1->setAutoDefault(false);

    // Cancel stops a pass under way; the rest of the window waits for it.
    LongOperation::keepUsable(m_PushButton1);

    connect(m_ReplaceBT, &QAbstractButton::clicked, this, &ReplaceWin::ReplaceBT_Action);
    connect(m_PushButton1, &QAbstractButton::clicked, this, &ReplaceWin::PushButton1_Action);
}

QLineEdit* ReplaceWin::TF(int index) const
{
    if (index < 0 || index >= int(m_TF.size()))
        throw OutOfRangeError(QStringLiteral("TF(%1) does not exist.").arg(index));
    return m_TF[size_t(index)];
}

void ReplaceWin::setTarget(EditorPageTable* table, std::function<void(qint64)> progress)
{
    m_table = table;
    m_progress = std::move(progress);
}

void ReplaceWin::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ReplaceWin::ReplaceBT_Action()
{
    // OK asked for again during the pass (an assistive tool still reaches it)
    // starts no second pass inside the first.
    if (m_replacing)
        return;
    const LongOperation operation;
    m_replacing = true;
    m_cancelled = false;
    if (pMode == 0)
        mRepalceList();
    m_replacing = false;
    // Cancel pressed during the pass closes the window now that it is over.
    if (m_cancelled)
        reject();
}

void ReplaceWin::PushButton1_Action()
{
    if (m_replacing) {
        m_cancelled = true;
        return;
    }
    reject();
}

void ReplaceWin::mRepalceList()
{
    if (!m_table)
        return;
    const FindReplace::Pattern pattern{m_TF[0]->text(), m_TF[1]->text(), m_GrepCB->isChecked()};
    if (pattern.find.isEmpty())
        return;
    const QString refusal = FindReplace::refusal(pattern);
    if (!refusal.isEmpty()) {
        Dialogs::instance().message(refusal);
        return;
    }
    // The range was checked against the list before the window opened; the
    // list cannot change length while the window is modal, but a range kept
    // from an earlier list must still stay inside this one.
    const qint64 last = qMin<qint64>(pRange[1], m_table->rowCount() - 1);
    FindReplace::replaceInRows(*m_table, qMax<qint64>(0, pRange[0]), last, pattern, m_progress,
                               [this] { return m_cancelled; });
}
