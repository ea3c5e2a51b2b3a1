#pragma once
// The one rule for handlers that give the event loop turns (a long loop, an
// outside program waited for, a question asked): while one runs, painting,
// timers, the progress bar and the windows it opens itself (a question, a file
// chooser) stay live, and nothing else. Mouse, keys, wheel and drops do not
// reach the windows that were there before it began; a control marked with
// keepUsable() (a Cancel) is the one exception. A window's menu bar is open
// to clicks and a menu bar item's shortcut reaches the item: the menu router
// keeps the command until the run has ended, so a Quit asked meanwhile is
// carried out after it, not lost. A window asked to close meanwhile (its
// close box, a close sent from such a turn) is closed once no handler runs
// any more, never under one.
//
// Every handler of a window runs inside one (AppContext::guarded makes it),
// so a window needs nothing per handler. A loop that stands outside any
// handler is covered too, for as long as it gives the event loop a turn.
//
//     void SomeWindow::SomeButton_Action()     // called through guarded()
//     {
//         for (...) { ...; EventLoop::yield(); } // no input reaches us here
//     }
//
// Input events are not the only road into such a turn: an assistive tool
// presses a button or sets a field's text by calling the control, and timers
// and posted calls run there. startedInsideAnother() tells so; guarded()
// refuses a handler then (or the code waits with whenIdle() instead of
// running inside the operation that gave the turn), and the fields, boxes,
// popups and trees of the windows keep what they showed (HeldControls).
#include <QObject>

#include <functional>

class QWidget;

class LongOperation {
public:
    LongOperation();
    ~LongOperation();
    LongOperation(const LongOperation&) = delete;
    LongOperation& operator=(const LongOperation&) = delete;

    // Whether a handler runs (and with it, input is held back).
    static bool running();
    // True when the code now running was set off from a turn that the
    // innermost running handler gave the event loop (a yield, or the event
    // loop of a message or chooser it waits on): an operation started here
    // would run inside that one.
    static bool startedInsideAnother();
    // Runs `work` once no handler runs: at once when none does, else from the
    // event loop after the last one has returned. Dropped if `context` is
    // deleted first.
    static void whenIdle(QObject* context, std::function<void()> work);
    // `control` (and what it holds) keeps taking input while handlers run:
    // the Cancel of a window whose own operation can be stopped.
    static void keepUsable(QWidget* control);
};
