// While a handler gives the event loop turns, the user's input reaches only
// the windows it opened itself and the controls kept usable; a close asked
// meanwhile comes once the handler has returned.
#include "platform/LongOperation.h"
#include "platform/core/EventLoop.h"
#include "platform/QtDialogs.h"
#include "shell/AppContext.h"
#include "support/app/AssistiveTool.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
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
    // Qt hands a drop to the widget that accepted the drag when it entered, so without this the
    // drop would not be counted.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        event->acceptProposedAction();
    }
};

// A window of the kinds of control a user acts on.
struct Window {
    // The layout makes the controls children of top, which deletes them with itself. The
    // constructor returns once the window is exposed, so that input sent afterwards meets a window
    // that is really on screen. The connections capture this, so the object must stay where it was
    // built.
    Window()
    {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(button = new QPushButton(QStringLiteral("Go")));
        layout->addWidget(field = new QLineEdit);
        layout->addWidget(popup = new QComboBox);
        layout->addWidget(cancel = new QPushButton(QStringLiteral("Cancel")));
        layout->addWidget(drop = new DropTarget);
        popup->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        // This action belongs to the window and to no menu, which is what sets its Ctrl+E apart
        // from a menu's shortcut in the tests.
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
        // A delta of -120 is one notch toward the user and moves the list one entry on, from index
        // 0 to 1; the Down key after it makes that 2.
        QWheelEvent wheel(QPointF(5, 5), popup->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(popup, &wheel);
        QTest::keyClick(popup, Qt::Key_Down);
        // Sent to the field rather than to the action, so that the key has to find its way through
        // Qt's shortcut handling as a typed one does.
        QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
        QMimeData data;
        data.setText(QStringLiteral("dropped"));
        // The entry comes first because it decides which widget will get the drop.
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
    // Set before the handler starts, but a zero timer fires only when events are processed, so
    // meanwhile runs inside the handler's first turn and not ahead of it.
    QTimer::singleShot(0, meanwhile);
    AppContext::guarded([turns] {
        for (int i = 0; i < turns; ++i) {
            // Sleeps without processing events, so that the loop gets its turns from yield alone;
            // 20 turns take at least 40 ms.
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
    // Shows that the input was really sent; if the timer had never fired, the zero counts below
    // would prove nothing.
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

TEST(LongOperation, TheMenuBarAndItsShortcutsReachTheMenuWhileAHandlerYields)
{
    // The menu takes the command; what it does with it during a run is the
    // menu's own rule (it waits for the run).
    Window window;
    auto* bar = new QMenuBar(&window.top);
    window.top.layout()->setMenuBar(bar);
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    // The shortcut is set on an item of the menu bar, which lets it through during a run, unlike
    // the window's own Ctrl+E.
    QAction* quit = file->addAction(QStringLiteral("Quit"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    int quits = 0;
    QObject::connect(quit, &QAction::triggered, [&] { ++quits; });
    bool menuOpened = false;
    runHandlerThatYields([&] {
        QTest::keyClick(window.field, Qt::Key_Q, Qt::ControlModifier);
        QTest::keyClick(window.field, Qt::Key_E, Qt::ControlModifier);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
        // The menu may take some turns of the loop to appear, so this waits up to 500 ms for it,
        // still inside the running handler.
        menuOpened = QTest::qWaitFor([&] { return file->isVisible(); }, 500);
        // Closed before typing, so that an open menu cannot be what keeps the letters from the
        // field.
        file->close();
        QTest::keyClicks(window.field, QStringLiteral("abc"));
    });
    EXPECT_EQ(quits, 1) << "the menu's shortcut reached its item";
    EXPECT_TRUE(menuOpened) << "a click on the menu bar opens the menu";
    EXPECT_EQ(window.shortcuts, 0) << "a shortcut of no menu stays held";
    EXPECT_EQ(window.field->text(), "") << "the keys reach no control";
}

TEST(LongOperation, AControlKeptUsableAndTheHandlersOwnDialogTakeInput)
{
    Window window;
    // Marked before the handler starts; the button then takes clicks during the run while the
    // window's other controls stay held.
    LongOperation::keepUsable(window.cancel);
    QString typedInDialog;
    runHandlerThatYields([&] {
        QTest::mouseClick(window.cancel, Qt::LeftButton);
        // A question the handler asks: a window that came up during it.
        QDialog question;
        auto* answer = new QLineEdit(&question);
        // Shown without exec, so it has no event loop of its own and takes its keys within the
        // handler's turn.
        question.show();
        QTest::keyClicks(answer, QStringLiteral("yes"));
        typedInDialog = answer->text();
    });
    EXPECT_EQ(window.cancels, 1);
    EXPECT_EQ(typedInDialog, "yes");
}

TEST(LongOperation, ACloseAskedDuringAHandlerComesAfterIt)
{
    // Made with new because WA_DeleteOnClose deletes it when the close is carried out; the
    // QPointer turning null is then the sign that this has happened.
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    const QPointer<QWidget> alive(window);
    // Starts true so that the check fails if the timer never gets to set it.
    bool closedDuring = true;
    bool insideAnother = false;
    runHandlerThatYields([&] {
        // Asked from a timer, yet true, because the timer fires within a turn of the running
        // handler; the same question after the handler has returned gives false.
        insideAnother = LongOperation::startedInsideAnother();
        window->close();
        closedDuring = !window->isVisible();
    });
    EXPECT_TRUE(insideAnother);
    EXPECT_FALSE(LongOperation::startedInsideAnother());
    // No turn of the loop has passed since the handler returned, so the window must still exist
    // here; the close that was held back comes during the wait below.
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
        // Called within the run, so the work is put off and runs is still 0 on the next line.
        LongOperation::whenIdle(&context, [&] { ++runs; });
        ranDuring = runs > 0;
    });
    EXPECT_FALSE(ranDuring);
    // The work put off needs a turn of the loop after the handler has returned, hence the wait; it
    // must take runs to exactly 1.
    EXPECT_TRUE(QTest::qWaitFor([&] { return runs == 1; }));
    LongOperation::whenIdle(&context, [&] { ++runs; });
    EXPECT_EQ(runs, 2) << "with no handler running it runs at once";
}

namespace {

// A window whose handlers run as every window's do (AppContext::guarded),
// counting what each was asked to do.
struct HandledWindow {
    HandledWindow()
    {
        auto* layout = new QVBoxLayout(&top);
        layout->addWidget(button = new QPushButton(QStringLiteral("Open")));
        layout->addWidget(box = new QCheckBox(QStringLiteral("Option")));
        layout->addWidget(field = new QLineEdit(QStringLiteral("kept")));
        layout->addWidget(popup = new QComboBox);
        layout->addWidget(cancel = new QPushButton(QStringLiteral("Cancel")));
        popup->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        menu = new QMenu(&top);
        command = menu->addAction(QStringLiteral("Command"));
        // Connected after the controls have their first contents: adding the first item to an
        // empty combo box moves its index from -1 to 0, which would otherwise count as a pick.
        handle(button, &QPushButton::clicked, presses);
        handle(box, &QCheckBox::toggled, toggles);
        handle(field, &QLineEdit::textChanged, edits);
        handle(popup, &QComboBox::currentIndexChanged, picks);
        handle(command, &QAction::triggered, commands);
        // Counted directly and not through guarded, as this is the one control the tests keep
        // usable during a run.
        QObject::connect(cancel, &QPushButton::clicked, [this] { ++cancels; });
        top.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&top));
    }

    // Connects a signal to a guarded handler that adds one to count. The count is captured by
    // reference and is a member of this window, so the window must not move; top as context ends
    // the connection when it is destroyed.
    template <typename Sender, typename Signal>
    void handle(Sender* sender, Signal signal, int& count)
    {
        QObject::connect(sender, signal, &top, [&count] {
            AppContext::guarded([&count] {
                ++count;
                return true;
            });
        });
    }

    // Every road an assistive tool or the window's own code takes.
    void actOnEveryControl()
    {
        // The tool is told that its action succeeded even while a run holds it back, so these
        // checks pass in both cases; whether a handler ran shows in the counters.
        EXPECT_TRUE(AssistiveTool::press(button));
        EXPECT_TRUE(AssistiveTool::toggle(box));
        EXPECT_TRUE(AssistiveTool::setText(field, QStringLiteral("typed")));
        EXPECT_TRUE(AssistiveTool::press(cancel));
        EXPECT_TRUE(AssistiveTool::choose(menu, command));
        // Jumps from 0 to 2 in one step, so a single change signal is sent and picks rises by one,
        // not two.
        popup->setCurrentIndex(2);
    }

    QWidget top;
    QPushButton* button = nullptr;
    QCheckBox* box = nullptr;
    QLineEdit* field = nullptr;
    QComboBox* popup = nullptr;
    QPushButton* cancel = nullptr;
    QMenu* menu = nullptr;
    QAction* command = nullptr;
    int presses = 0;
    int toggles = 0;
    int edits = 0;
    int picks = 0;
    int commands = 0;
    int cancels = 0;
};

} // namespace

TEST(LongOperation, NoHandlerStartsFromATurnAndTheControlsKeepWhatTheyShowed)
{
    HandledWindow window;
    LongOperation::keepUsable(window.cancel);
    // The roads into a running handler: a turn of its loop, and the event
    // loop of a message it waits on.
    const struct {
        const char* what;
        std::function<void(const std::function<void()>&)> run;
    } runs[] = {
        {"a yield", [](const std::function<void()>& meanwhile) { runHandlerThatYields(meanwhile); }},
        {"a message",
         [](const std::function<void()>& meanwhile) {
             AppContext::guarded([&] {
                 // Fires in the message's own event loop. The message is closed after meanwhile
                 // has acted, since it would otherwise wait for a user and the handler would never
                 // return.
                 QTimer::singleShot(0, [&] {
                     meanwhile();
                     QApplication::activeModalWidget()->close();
                 });
                 QtDialogs().message(QStringLiteral("Working"));
                 return true;
             });
         }},
    };
    for (const auto& run : runs) {
        SCOPED_TRACE(run.what);
        // Cancel is pressed in each run, so its count starts afresh; the other counters must stay
        // 0 through both runs and need no reset.
        window.cancels = 0;
        QString shownDuring;
        run.run([&] {
            window.actOnEveryControl();
            // Read while the handler is still running, to show that the typed text is not visible
            // even for a moment the run could notice; afterwards would be too late.
            shownDuring = window.field->text();
        });
        // The counters never fall, so a sum of 0 means that each of them is 0.
        EXPECT_EQ(window.presses + window.toggles + window.edits + window.picks + window.commands, 0);
        EXPECT_EQ(shownDuring, "kept") << "the field the run may read keeps its text";
        EXPECT_EQ(window.field->text(), "kept");
        EXPECT_FALSE(window.box->isChecked());
        // The index was set to 2 during the run, so 0 here means the control was put back to what
        // it showed before.
        EXPECT_EQ(window.popup->currentIndex(), 0);
        EXPECT_EQ(window.cancels, 1) << "a control kept usable is pressed";
    }

    // With nothing running, the same roads reach the handlers.
    window.actOnEveryControl();
    EXPECT_EQ(window.presses, 1);
    EXPECT_EQ(window.toggles, 1);
    EXPECT_TRUE(window.box->isChecked());
    // A single edit also shows that the texts held back during the two runs were dropped and not
    // delivered late.
    EXPECT_EQ(window.edits, 1);
    EXPECT_EQ(window.field->text(), "typed");
    EXPECT_EQ(window.picks, 1);
    EXPECT_EQ(window.commands, 1);
}

TEST(LongOperation, AHandlerKeepsTheChangesItMakesItselfAndTheControlsItMakesAreHeld)
{
    HandledWindow window;
    QString madeDuring;
    AppContext::guarded([&] {
        // The first turn comes before the changes, so that they are made in a run that has already
        // yielded and must still be told apart from changes made during a turn.
        EventLoop::yield();
        window.field->setText(QStringLiteral("set by the run"));
        window.box->setChecked(true);
        // A field the run makes after its first turn, then filled by a tool.
        auto* made = new QLineEdit(QStringLiteral("made"), &window.top);
        made->show();
        // Fires in the next yield, so the text arrives from a turn and not from the run's own
        // code. The tool reports success, yet the field keeps "made".
        QTimer::singleShot(0, [made] { EXPECT_TRUE(AssistiveTool::setText(made, QStringLiteral("typed"))); });
        EventLoop::yield();
        madeDuring = made->text();
        return true;
    });
    EXPECT_EQ(window.field->text(), "set by the run");
    EXPECT_TRUE(window.box->isChecked());
    // The field's handler is itself a guarded call begun inside this run, and it still counts,
    // since the change came from the run's own code.
    EXPECT_EQ(window.edits, 1) << "the run's own change reaches the field's handler";
    EXPECT_EQ(madeDuring, "made");
}

TEST(LongOperation, ACloseBoxPressedWhileTheRunShowsItsMessageComesAfterTheRun)
{
    auto* window = new QWidget;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    const QPointer<QWidget> alive(window);
    bool closedDuring = true;
    AppContext::guarded([&] {
        QTimer::singleShot(0, [&] {
            // As the window system delivers a click on the close box.
            window->windowHandle()->close();
            // Gives the loop 50 ms, so that a close which is merely queued has time to show before
            // the window is looked at.
            QTest::qWait(50);
            // The pointer is asked first, because the window may already be deleted and must not
            // be touched then.
            closedDuring = alive.isNull() || !window->isVisible();
            QApplication::activeModalWidget()->close();
        });
        QtDialogs().message(QStringLiteral("Working"));
        // One more turn after the message has closed but before the run ends, during which the
        // close is still waiting.
        EventLoop::yield();
        return true;
    });
    EXPECT_FALSE(closedDuring);
    // The window deletes itself on closing, so the pointer turning null shows that the close was
    // put off and not lost.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); })) << "the close is carried out after the run";
}
