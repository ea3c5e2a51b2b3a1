// The editor and its companion windows as a screen reader meets them: every
// control a user can act on has a name, and the bevel buttons are buttons to
// press (or, for the toggle kind, to check) through the accessibility
// interface.
#include "EditorWindowsFixture.h"
#include "editor/EditorPageSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "editor/ReplaceWin.h"
#include "platform/BevelButton.h"
#include "platform/SegmentedControl.h"
#include "support/app/AccessibleControls.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

class AccessibleEditor : public EditorWindowsTest {};

QString nameOf(QWidget* control)
{
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
}

} // namespace

TEST_F(AccessibleEditor, EveryControlAUserCanActOnHasAName)
{
    const QList<Window> windows = openWindows();
    ASSERT_EQ(windows.size(), 3);
    // Controls found in each: the walk reaches the window's controls.
    const int atLeast[] = {40, 4, 5};
    for (int i = 0; i < windows.size(); ++i) {
        const QStringList unnamed = AccessibleControls::unnamed(windows[i].widget);
        EXPECT_TRUE(unnamed.isEmpty()) << windows[i].name << ":\n" << unnamed.join(u'\n').toStdString();
        EXPECT_GE(AccessibleControls::actionableCount(windows[i].widget), atLeast[i]) << windows[i].name;
        // A window, not a filler inside nothing.
        const QAccessible::Role role =
            QAccessible::queryAccessibleInterface(const_cast<QWidget*>(windows[i].widget))->role();
        EXPECT_TRUE(role == QAccessible::Window || role == QAccessible::Dialog) << windows[i].name;
    }

    // A popup without a row is named by the label beside it; a field by its
    // label or its hint.
    ASSERT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1);
    EXPECT_EQ(nameOf(editor->range().SpecialFuncPU()), "Special");
    EXPECT_EQ(nameOf(editor->range().StartTF()), "Start");
    EXPECT_EQ(nameOf(editor->entry().AddTF1()), "prefix");
    EXPECT_EQ(nameOf(ReplaceWin::existing()->TF(1)), "Replace:");
}

TEST_F(AccessibleEditor, PushBevelButtonsArePressedAndToggleOnesOfferTheirState)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    makeNewData(QStringLiteral("Reader"), 3);
    ASSERT_EQ(editor->pageTable().rowCount(), 3);

    const QList<BevelButton*> buttons = editor->findChildren<BevelButton*>();
    ASSERT_GE(buttons.size(), 17);
    for (BevelButton* button : buttons) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
        const std::string name = button->objectName().toStdString();
        // A disabled button offers no action until it is enabled.
        if (!button->isEnabled()) {
            EXPECT_EQ(bool(accessible->state().checkable), button->kind() == BevelButton::Kind::Toggle) << name;
            continue;
        }
        const QStringList actions = accessible->actionInterface()->actionNames();
        if (button->kind() == BevelButton::Kind::Toggle) {
            EXPECT_TRUE(accessible->state().checkable) << name;
            EXPECT_EQ(bool(accessible->state().checked), button->value()) << name;
            EXPECT_TRUE(actions.contains(QAccessibleActionInterface::toggleAction())) << name;
        } else {
            EXPECT_FALSE(accessible->state().checkable) << name;
            EXPECT_FALSE(actions.contains(QAccessibleActionInterface::toggleAction())) << name;
            const QString press = button->menu() ? QAccessibleActionInterface::showMenuAction()
                                                 : QAccessibleActionInterface::pressAction();
            EXPECT_TRUE(actions.contains(press)) << name;
            EXPECT_NE(accessible->role(), QAccessible::CheckBox) << name;
        }
    }

    // Pressing "1st" and "last" from a screen reader runs their commands and
    // leaves them as they were: not drawn pressed.
    for (BevelButton* button : {editor->range().FirstItemBT(), editor->range().LastItemBT()})
        QAccessible::queryAccessibleInterface(button)->actionInterface()->doAction(
            QAccessibleActionInterface::pressAction());
    // The press is an animated click: it lands from the event loop.
    EXPECT_TRUE(QTest::qWaitFor([this] { return editor->range().EndTF()->text() == QStringLiteral("3"); }));
    EXPECT_EQ(editor->range().StartTF()->text(), QStringLiteral("1"));
    EXPECT_FALSE(editor->range().FirstItemBT()->value());
    EXPECT_FALSE(editor->range().FirstItemBT()->isDown());

    // The page-size segments are the toggle kind: toggling the second one
    // selects it and reports the press as a click does; each says whether it
    // is the selected one.
    SegmentedControl* sizes = editor->pageSection().PageSizeSeg();
    QSignalSpy pressed(sizes, &SegmentedControl::segmentPressed);
    QAccessible::queryAccessibleInterface(sizes->segment(1))->actionInterface()->doAction(
        QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(sizes->selectedSegment(), 1);
    EXPECT_FALSE(sizes->segment(0)->value());
    ASSERT_EQ(pressed.size(), 1);
    EXPECT_EQ(pressed.first().first().toInt(), 1);
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(sizes->segment(0))->state().checked);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(sizes->segment(1))->state().checked);
}

TEST_F(AccessibleEditor, MouseOnABevelButtonDrawsItPressedOnlyWhileItIsDown)
{
    openEditor();
    ASSERT_NE(editor, nullptr);
    makeNewData(QStringLiteral("Mouse"), 2);
    BevelButton* first = editor->range().FirstItemBT();
    QTest::mousePress(first, Qt::LeftButton);
    EXPECT_TRUE(first->isDown());
    QTest::mouseRelease(first, Qt::LeftButton);
    EXPECT_FALSE(first->isDown());
    EXPECT_FALSE(first->value());
    EXPECT_EQ(editor->range().StartTF()->text(), "1");

    // A segment clicked twice stays the selected, pressed one.
    BevelButton* wide = editor->pageSection().PageSizeSeg()->segment(1);
    QTest::mouseClick(wide, Qt::LeftButton);
    QTest::mouseClick(wide, Qt::LeftButton);
    EXPECT_TRUE(wide->value());
    EXPECT_FALSE(editor->pageSection().PageSizeSeg()->segment(0)->value());
}
