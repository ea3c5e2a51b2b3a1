/*
 * Turns a Kind into real key or mouse events on a window. send() picks the way: the two keys go to
 * one widget, while the menu bar's Quit takes two clicks with a wait between them. sendDuringRun()
 * hands send() to FirstTurn, so the input arrives while `start` is still on the stack.
 */
#include "support/app/MenuInput.h"
#include "support/app/FirstTurn.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace MenuInput {

namespace {

// The bar, the menu and its Quit are found by object name; a missing one gives false, as does a
// menu that stays hidden for a second.
bool clickMenuBarQuit(QWidget* window)
{
    auto* bar = window->findChild<QMenuBar*>(QStringLiteral("MainMenuBar"));
    auto* file = bar ? bar->findChild<QMenu*>(QStringLiteral("FileMenu")) : nullptr;
    if (!file)
        return false;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(file->menuAction()).center());
    if (!QTest::qWaitFor([file] { return file->isVisible(); }, 1000))
        return false;
    QAction* quit = file->findChild<QAction*>(QStringLiteral("FileQuit"));
    if (!quit)
        return false;
    // An action has no widget of its own, so the click goes to the middle of its rectangle in the
    // menu, which is on screen by now.
    QTest::mouseClick(file, Qt::LeftButton, Qt::NoModifier, file->actionGeometry(quit).center());
    return true;
}

} // namespace

QString nameOf(Kind kind)
{
    switch (kind) {
    case Kind::QuitKey:
        return QStringLiteral("Ctrl+Q");
    case Kind::CloseKey:
        return QStringLiteral("Ctrl+W");
    case Kind::MenuBarQuit:
        return QStringLiteral("File > Quit on the menu bar");
    }
    return {};
}

bool send(QWidget* window, Kind kind)
{
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    switch (kind) {
    case Kind::QuitKey:
        QTest::keyClick(focus, Qt::Key_Q, Qt::ControlModifier);
        return true;
    case Kind::CloseKey:
        QTest::keyClick(focus, Qt::Key_W, Qt::ControlModifier);
        return true;
    case Kind::MenuBarQuit:
        return clickMenuBarQuit(window);
    }
    return false;
}

bool sendDuringRun(QWidget* window, Kind kind, const std::function<void()>& start,
                   const std::function<void()>& afterSending)
{
    return FirstTurn::during(start, [&] {
        // A failed send is recorded without ending the run, so `afterSending` is still called.
        EXPECT_TRUE(send(window, kind)) << "the File menu opened";
        afterSending();
    });
}

std::string testName(const QString& text)
{
    // "File > Quit" becomes "File___Quit": one underscore for each character replaced, runs not
    // merged.
    QString name = text;
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = u'_';
    return name.toStdString();
}

} // namespace MenuInput
