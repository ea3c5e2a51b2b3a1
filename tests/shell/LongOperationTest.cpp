// While a handler gives the event loop turns, the user's input reaches only
// the windows it opened itself and the controls kept usable; a close asked
// meanwhile comes once the handler has returned.
#include "platform/LongOperation.h"
#include "platform/core/EventLoop.h"
#include "shell/AppContext.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// A window accepting drops that counts them.
class DropTarget : public QWidget {
public:
    DropTarget() { setAcceptDrops(true); }
    int drops = 0;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        event->acceptProposedAction();
    }
};

// A window of the kinds of control a user acts on.
struct Window {
    Window()
    {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(button = new QPushButton(QStringLiteral("Go")));
        layout->addWidget(field = new QLineEdit);
        layout->addWidget(popup = new QComboBox);
        layout->addWidget(cancel = new QPushButton(QStringLiteral("Cancel")));
        layout->addWidget(drop = new DropTarget);
        popup->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        shortcut = new QAction(&top);
        shortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
        top.addAction(shortcut);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        QObject::connect(shortcut, &QAction::triggered, [this] { ++shortcuts; });
        top.resize(300, 300);
        top.show();
        top.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    // What a user does with mouse, keys, wheel and drops.
    void actOnEveryControl()
    {
        QTest::mouseClick(button, Qt::LeftButton);
        QTest::keyClicks(field, QStringLiteral("abc"));
        QWheelEvent wheel(QPointF(5, 5), popup->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &wheel);
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QMimeData data;
        data.setText(QStringLiteral("dropped"));
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(drop, &enter);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(drop, &dropped);
    }

    QWidget top;
    QPushButton* button = nullptr;
    QLineEdit* field = nullptr;
    QComboBox* popup = nullptr;
    QPushButton* cancel = nullptr;
    DropTarget* drop = nullptr;
    QAction* shortcut = nullptr;
    int clicks = 0;
    int cancels = 0;
    int shortcuts = 0;
};

// Runs a handler, as every window runs its handlers, that gives the event
// loop `turns` turns and calls `meanwhile` from a timer during the first.
void runHandlerThatYields(const std::function<void()>& meanwhile, int turns = 20)
{
    QTimer::singleShot(0, meanwhile);
    AppContext::guarded([turns] {
        for (int i = 0; i < turns; ++i) {
            QTest::qSleep(2);
            EventLoop::yield();
        }
        return true;
    });
}

} // namespace

TEST(LongOperation, NoInputReachesTheWindowsWhileAHandlerYields)
{
    Window window;
    bool ran = false;
    runHandlerThatYields([&] {
        ran = true;
        window.actOnEveryControl();
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(window.clicks, 0);
    EXPECT_EQ(window.field->text(), "");
    EXPECT_EQ(window.popup->currentIndex(), 0);
    EXPECT_EQ(window.shortcuts, 0);
    EXPECT_EQ(window.drop->drops, 0);

    // Once the handler has returned, the same input is taken as usual.
    window.actOnEveryControl();
    EXPECT_EQ(window.clicks, 1);
    EXPECT_EQ(window.field->text(), "abc");
    EXPECT_EQ(window.popup->currentIndex(), 2) << "the wheel and the Down key each step once";
    EXPECT_EQ(window.shortcuts, 1);
    EXPECT_EQ(window.drop->drops, 1);
}

TEST(LongOperation, AControlKeptUsableAndTheHandlersOwnDialogTakeInput)
{
    Window window;
    LongOperation::keepUsable(window.cancel);
    QString typedInDialog;
    runHandlerThatYields([&] {
        QTest::mouseClick(window.cancel, Qt::LeftButton);
        // A question the handler asks: a window that came up during it.
        QDialog question;
        auto* answer = new QLineEdit(&question);
        question.show();
        QTest::keyClicks(answer, QStringLiteral("yes"));
        typedInDialog = answer->text();
    });
    EXPECT_EQ(window.cancels, 1);
    EXPECT_EQ(typedInDialog, "yes");
}

TEST(LongOperation, ACloseAskedDuringAHandlerComesAfterIt)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const QPointer<QWidget> alive(window);
    bool closedDuring = true;
    bool insideAnother = false;
    runHandlerThatYields([&] {
        insideAnother = LongOperation::startedInsideAnother();
        window->close();
        closedDuring = !window->isVisible();
    });
    EXPECT_TRUE(insideAnother);
    EXPECT_FALSE(LongOperation::startedInsideAnother());
    ASSERT_FALSE(alive.isNull());
    EXPECT_FALSE(closedDuring) << "the window stays while the handler runs";
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }));
}

TEST(LongOperation, WorkWaitingForTheHandlersRunsOnceTheyHaveReturned)
{
    QObject context;
    int runs = 0;
    bool ranDuring = false;
    runHandlerThatYields([&] {
        LongOperation::whenIdle(&context, [&] { ++runs; });
        ranDuring = runs > 0;
    });
    EXPECT_FALSE(ranDuring);
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }));
    LongOperation::whenIdle(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 2) << "with no handler running it runs at once";
}
