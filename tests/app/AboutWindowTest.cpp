/*
 * Drives the About window through its real controls, found by object name, and checks its texts,
 * buttons, pictures, keyboard order and closing. The fixture opens the window through its shared
 * instance before each test and closes it afterwards. Closing destroys the window by deferred
 * deletion, so the tests flush those events by hand before they look at the result. Clipboard
 * contents and the addresses recorded by the session stand as evidence of what the buttons did.
 */
#include "app/AboutWindow.h"
#include "shell/AppResources.h"
#include "support/app/AppSession.h"
#include "support/app/TabChain.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QKeyEvent>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class About : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The pointer is already null when a test has closed the window itself.
        if (window)
            window->close();
        // Deferred deletions wait for an event loop, which these tests do not otherwise run here;
        // without the flush the closed window could outlast its test.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    template <typename T>
    T* control(const char* name) const
    {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Declared before the window, so it is set up first and torn down last.
    AppSession session{false};
    QPointer<AboutWindow> window = AboutWindow::instance();
};

// How far apart two colours are, channel by channel.
int distance(QColor a, QColor b)
{
    // Ranges from 0 for equal colours to 765 for black against white; alpha plays no part.
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

} // namespace

TEST_F(About, ShowsTheVersionAsItsLabelsSayIt)
{
    EXPECT_EQ(control<QLabel>("Label2")->text(), QStringLiteral("This is the version 2.5."));
    EXPECT_EQ(control<QLabel>("Label1")->text(), QStringLiteral("Version:2.5\nBugversion0;Non release version:25"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("About Quendo2"));
    EXPECT_EQ(window->size(), QSize(566, 790));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isModal());
}

TEST_F(About, TheButtonsReachTheDevelopers)
{
    // Known unrelated text goes in first, so the comparison below can pass only if the click
    // replaced it.
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    control<QPushButton>("BevelButton1")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("mailto:parvelonde@example.org"));
    control<QPushButton>("BevelButton3")->click();
    control<QPushButton>("BevelButton2")->click();
    // The whole list is compared, so the order of the clicks matters and an extra opened address
    // would fail the test.
    EXPECT_EQ(session.dialogs.openedUrls, (QList<QUrl>{QUrl(QStringLiteral("mailto:parvelonde@example.org")),
                                                       QUrl(QStringLiteral("https://www.example.org/parvelonde/"))}));
    EXPECT_TRUE(window->isVisible()) << "the buttons leave the window open";
}

TEST_F(About, TheCreditsPageIsShownAndCanBeCopied)
{
    auto* credits = control<QTextBrowser>("HTMLViewer1");
    const QString text = credits->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("the Parvelonde developers")));
    EXPECT_TRUE(text.contains(QStringLiteral("parvelonde@example.org")));
    EXPECT_TRUE(AboutWindow::creditsPage().startsWith(QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"")));
    // Copying goes through the viewer's own selection, which shows that the text can be selected
    // and that accented letters survive the trip to the clipboard.
    credits->selectAll();
    credits->copy();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_TRUE(copied.contains(QStringLiteral("the Parvelonde developers")));
    EXPECT_TRUE(copied.contains(QStringLiteral("Travaux récents")));
}

TEST_F(About, CloseAndEscapeDestroyTheWindowAndTheNextOneIsNew)
{
    // While the window is open, a further request returns the same one.
    EXPECT_EQ(AboutWindow::instance(), window.data());
    control<QPushButton>("PushButton1")->click();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());

    window = AboutWindow::instance();
    // Stops here if no new window came, since the event below needs a receiver.
    ASSERT_TRUE(window);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // Delivered straight to the window, so the test does not depend on which control has the
    // focus.
    QApplication::sendEvent(window, &escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
}

TEST_F(About, TheCanvasesShowTheLogoAndTheIconOverTheirWholeArea)
{
    const struct {
        const char* canvas;
        QPixmap picture;
        QSize size;
    } cases[] = {
        {"Canvas1", AppResources::Ostrel_Logo(), {544, 180}},
        {"Canvas2", AppResources::ParvelondeICN(), {100, 100}},
    };
    for (const auto& c : cases) {
        QWidget* canvas = control<QWidget>(c.canvas);
        ASSERT_EQ(canvas->size(), c.size) << c.canvas;
        const QImage shown = canvas->grab().toImage();
        // Stretched without keeping proportions, since the picture is expected to fill the canvas
        // completely.
        const QImage expected = c.picture.toImage().scaled(c.size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        ASSERT_EQ(shown.size(), expected.size()) << c.canvas;
        // Sample a grid of points away from edges, where smoothing may differ.
        int far = 0;
        // On the 544 x 180 canvas this samples 25 rows of 77 points, 1925 in all; on the 100 x 100
        // one, 13 by 13, or 169.
        for (int y = 5; y < c.size.height() - 5; y += 7)
            for (int x = 5; x < c.size.width() - 5; x += 7)
                far += distance(shown.pixelColor(x, y), expected.pixelColor(x, y)) > 90;
        // Up to nine strongly differing points are tolerated, whatever the canvas size.
        EXPECT_LT(far, 10) << c.canvas;
    }
}

TEST_F(About, TabWalksTheButtonRowLeftToRightThenTheTextAndClose)
{
    // Keyboard focus belongs to the active window, so activation must be complete before the walk
    // starts.
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    control<QPushButton>("BevelButton3")->setFocus();
    QStringList chain = TabChain::walk(window);
    // The text's links, if any, are walked before Tab leaves it.
    chain.removeAll(QStringLiteral("qt_scrollarea_viewport"));
    // Keeps the first occurrence of a name, so repeated stops inside the text count once. The
    // starting button comes last in the expected list because the walk leads back to it.
    chain.removeDuplicates();
    EXPECT_EQ(chain, (QStringList{"BevelButton1", "BevelButton2", "HTMLViewer1", "PushButton1", "BevelButton3"}));
}
