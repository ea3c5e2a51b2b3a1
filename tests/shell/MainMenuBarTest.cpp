/*
 * Checks the menu model and the routing of its commands. The MainMenuBar cases read the one shared
 * model: its menus, item names, shortcuts, and the bar built from it for a window. The MenuRouter
 * cases pass a window and a command name to choose(), or have updateEnabling() set the items'
 * state for that window. The model lives on from one test to the next, so a state changed here
 * reaches later tests unless it is put back or worked out anew.
 */
#include "app/App.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A front window that serves a few commands and records what it was asked.
class FrontWindow : public QWidget, public MenuHandlerTarget {
public:
    QStringList asked;
    // Registers a handler that notes the call and answers `dealt`; false means the window declines
    // and the command stays open to others. The log holds the name as registered, not as asked
    // for, so choosing "fittoscreen" is noted as "FitToScreen".
    void serve(const QString& name, bool dealt)
    {
        addMenuHandler(name, [this, name, dealt](int) {
            asked << name;
            return dealt;
        });
    }
};

// Keeps the order of the items, so comparing the result checks their sequence as well as their
// names.
QStringList namesOf(const QList<MenuItem*>& items)
{
    QStringList names;
    for (MenuItem* item : items)
        names << item->name();
    return names;
}

} // namespace

TEST(MainMenuBar, OneBarOfEightMenusAnd53Entries)
{
    MainMenuBar* bar = MainMenuBar::instance();
    EXPECT_EQ(bar, MainMenuBar::instance());
    EXPECT_EQ(namesOf(bar->menus()), (QStringList{"FileMenu", "EditMenu", "PDF", "Tab", "List", "Windows", "Special", "Menu"}));
    EXPECT_EQ(bar->entryCount(), 53);
    EXPECT_TRUE(bar->menus().last()->text().isEmpty());
    EXPECT_TRUE(bar->menus().last()->entries().isEmpty());
    EXPECT_EQ(bar->menus().at(2)->entries().last()->kind(), MenuItem::Kind::Separator);
    EXPECT_EQ(namesOf(bar->find(QStringLiteral("SpecialSearchonDicAppWin"))->entries()),
              (QStringList{"DicAppWinfromPDF", "DicAppWinfromTF"}));
    // The blank at the end belongs to the expected text; trimming it in the model would fail here.
    EXPECT_EQ(bar->find(QStringLiteral("DicAppWinfromTF"))->text(), QStringLiteral("of the TextField "));
}

TEST(MainMenuBar, ItemsAreFoundByNameWithoutRegardToCase)
{
    MainMenuBar* bar = MainMenuBar::instance();
    EXPECT_EQ(bar->find(QStringLiteral("editfind"))->text(), QStringLiteral("Find"));
    EXPECT_EQ(bar->find(QStringLiteral("PDFFind"))->text(), QStringLiteral("Find"));
    // Both items read "Find", so only the name tells them apart, not the text.
    EXPECT_NE(bar->find(QStringLiteral("EditFind")), bar->find(QStringLiteral("PDFFind")));
    EXPECT_EQ(bar->find(QStringLiteral("NoSuchItem")), nullptr);
    // The second argument asks for one index of a name: index 0 is found here, while "About" has
    // no index 1 and gives null.
    EXPECT_EQ(bar->find(QStringLiteral("SpecialResetPDFfol"), 0)->text(), QStringLiteral("Reset PDF folder..."));
    EXPECT_EQ(bar->find(QStringLiteral("About"), 1), nullptr);
}

TEST(MainMenuBar, ShortcutsBecomeControlKeys)
{
    // "Cmd" becomes Qt::CTRL, which Qt maps to the Command key on macOS. The plus sign may be
    // missing before a single character, so "Cmd7" is Ctrl+7, but "Cmd12" leaves two characters
    // and gives an empty sequence, as empty text does.
    const struct {
        const char* text;
        QKeySequence keys;
    } cases[] = {
        {"Cmd+S", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Cmd+n", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"Cmd+Option+RIGHTARROW", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Right)},
        {"Cmd+Shift+LeftArrow", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Left)},
        {"Cmd+downarrow", QKeySequence(Qt::CTRL | Qt::Key_Down)},
        {"Cmd+1", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {"Cmd7", QKeySequence(Qt::CTRL | Qt::Key_7)},
        {"Cmd12", QKeySequence()},
        {"", QKeySequence()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenuItem::keySequence(QString::fromLatin1(c.text)), c.keys) << c.text;
}

TEST(MainMenuBar, EachWindowGetsABarThatFollowsTheModel)
{
    QWidget window;
    QMenuBar* bar = MainMenuBar::instance()->menuBarFor(&window);
    // The search goes down through the bar's children by object name, so the action has to carry
    // the name of its model item.
    auto* find = bar->findChild<QAction*>(QStringLiteral("PDFFind"));
    ASSERT_NE(find, nullptr);
    EXPECT_EQ(find->text(), QStringLiteral("Find"));
    EXPECT_EQ(find->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    // The action already in the bar must follow the model, with no new bar asked for.
    MainMenuBar::instance()->find(QStringLiteral("PDFFind"))->setEnabled(false);
    EXPECT_FALSE(find->isEnabled());
    // This also puts the shared item back as later tests expect to find it.
    MainMenuBar::instance()->find(QStringLiteral("PDFFind"))->setEnabled(true);
    EXPECT_TRUE(find->isEnabled());
}

TEST(MenuRouter, TheFrontWindowIsAskedFirstThenTheApplication)
{
    FrontWindow window;
    window.serve(QStringLiteral("FitToScreen"), true);
    window.serve(QStringLiteral("PDFUp"), false);
    EXPECT_TRUE(MenuRouter::choose(&window, QStringLiteral("fittoscreen")));
    EXPECT_EQ(window.asked, QStringList{QStringLiteral("FitToScreen")});
    // Declined by the window and served by nobody else.
    EXPECT_FALSE(MenuRouter::choose(&window, QStringLiteral("PDFUp")));
    // The refusal alone would not show that the window was asked; the log does.
    EXPECT_EQ(window.asked.last(), QStringLiteral("PDFUp"));
}

TEST(MenuRouter, ItemsNobodyServesStayDisabled)
{
    FrontWindow window;
    window.serve(QStringLiteral("FileSave"), true);
    MenuRouter::updateEnabling(&window);
    MainMenuBar* bar = MainMenuBar::instance();
    for (const char* name : {"SpecialDictionaryAppWindow", "DicAppWinMinimize", "DicAppWinfromTF", "ListBack"})
        EXPECT_FALSE(bar->find(QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_TRUE(bar->find(QStringLiteral("FileSave"))->isEnabled());
    // The window serves FileSave alone, so these two are enabled by a handler outside it.
    EXPECT_TRUE(bar->find(QStringLiteral("FileQuit"))->isEnabled());
    EXPECT_TRUE(bar->find(QStringLiteral("WindowsMainWindow"))->isEnabled());

    // A window without handlers turns FileSave off again: the state is worked out for the window
    // given and does not add up over calls.
    FrontWindow other;
    MenuRouter::updateEnabling(&other);
    EXPECT_FALSE(bar->find(QStringLiteral("FileSave"))->isEnabled());
    EXPECT_FALSE(MenuRouter::choose(&other, QStringLiteral("FileSave")));
}

TEST(MenuRouter, DeleteRemovesTheSelectionOfAnEditableControlOnly)
{
    FrontWindow window;
    auto* line = new QLineEdit(QStringLiteral("Elephants walk slowly"), &window);
    auto* text = new QTextEdit(&window);
    auto* plain = new QPlainTextEdit(&window);
    text->setPlainText(QStringLiteral("Elephants walk slowly"));
    plain->setPlainText(QStringLiteral("Elephants walk slowly"));
    window.show();
    // The command acts on the control that has the focus, so the window is activated and the
    // control focused before choosing. That is also why the window is shown first.
    const auto deleteIn = [&window](QWidget* control) {
        window.activateWindow();
        control->setFocus();
        return MenuRouter::choose(&window, QStringLiteral("EditClear"));
    };
    // "Elephants " fills positions 0 to 9, so 10 to 15 covers "walk " with its blank, and
    // "Elephants slowly" remains. textCursor() returns a copy, so the selection takes effect only
    // through setTextCursor().
    const auto selectWalk = [](auto* edit) {
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(10);
        cursor.setPosition(15, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
    };

    // Here the second number is a length, not an end position: 5 characters from 10, again "walk
    // ".
    line->setSelection(10, 5);
    EXPECT_TRUE(deleteIn(line));
    EXPECT_EQ(line->text(), QStringLiteral("Elephants slowly"));
    // Nothing selected: nothing deleted, not even the letter after the cursor.
    line->setCursorPosition(0);
    // True although nothing changes: the command counts as dealt with by an editable field even
    // without a selection.
    EXPECT_TRUE(deleteIn(line));
    EXPECT_EQ(line->text(), QStringLiteral("Elephants slowly"));

    selectWalk(text);
    EXPECT_TRUE(deleteIn(text));
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Elephants slowly"));
    selectWalk(plain);
    EXPECT_TRUE(deleteIn(plain));
    EXPECT_EQ(plain->toPlainText(), QStringLiteral("Elephants slowly"));

    // A read-only field keeps its text, and the item is not offered there.
    line->setReadOnly(true);
    // With everything selected, being read-only is the one thing left that can stop the deletion.
    line->selectAll();
    EXPECT_FALSE(deleteIn(line));
    EXPECT_EQ(line->text(), QStringLiteral("Elephants slowly"));
    EXPECT_FALSE(MainMenuBar::instance()->find(QStringLiteral("EditClear"))->isEnabled());
}
