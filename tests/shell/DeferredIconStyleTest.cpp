// The program's style reads the overflow arrow of menu bars and tool bars
// only when it is drawn, and draws the desktop style's own arrow then.
#include "platform/DeferredIconStyle.h"

#include <QApplication>
#include <QMenuBar>
#include <QStyleOption>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Draws an icon at a fixed 16 x 16 so that two icons can be compared pixel by pixel, however each
// is made.
QImage arrow(const QIcon& icon)
{
    return icon.pixmap(QSize(16, 16)).toImage();
}

// Relies on the application's style being a QProxyStyle, whose base is the style that supplies the
// expected arrows.
const QStyle& desktopStyle()
{
    return *static_cast<const QProxyStyle*>(QApplication::style())->baseStyle();
}

} // namespace

TEST(DeferredIconStyle, ANarrowMenuBarShowsTheDesktopStylesArrow)
{
    ASSERT_NE(dynamic_cast<DeferredIconStyle*>(QApplication::style()), nullptr);
    QMenuBar bar;
    // Eight long titles cannot fit in 160 pixels, so the bar has to move some behind its overflow
    // button.
    for (int i = 0; i < 8; ++i)
        bar.addMenu(QStringLiteral("A menu with a long title %1").arg(i));
    bar.resize(160, 30);
    bar.show();
    QApplication::processEvents();
    // Qt gives the button this object name itself, and QMenuBar has no public accessor for it.
    const auto* overflow = bar.findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    EXPECT_TRUE(overflow->isVisible());
    EXPECT_FALSE(overflow->icon().isNull());
    const QImage expected = arrow(desktopStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton));
    ASSERT_FALSE(expected.isNull());
    EXPECT_EQ(arrow(overflow->icon()), expected);
}

TEST(DeferredIconStyle, EachArrowAndDirectionIsTheDesktopStylesOwn)
{
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            // The direction travels in the option, so the application's style has to heed it for
            // the right-to-left arrow to match.
            QStyleOption option;
            option.direction = direction;
            const QIcon deferred = QApplication::style()->standardIcon(which, &option);
            EXPECT_EQ(arrow(deferred), arrow(desktopStyle().standardIcon(which, &option)))
                << which << " " << direction;
        }
    }
}
