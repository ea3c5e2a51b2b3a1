// A contents search of a long book gives the event loop turns; what the user
// does meanwhile (types on in the search field, closes the window) waits for
// it: the keys do not reach the field, the close comes once the hit is shown.
#include "TestLibrary.h"

#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/PageView.h"
#include "platform/TabPanel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

using TestLibrary::kNeedlePage;
using TestLibrary::longBookLines;

namespace {

class OvertakenSearchTest : public LibraryWindowTest {
protected:
    void SetUp() override
    {
        writePackage({"Long.pkg", longBookLines(), 2});
        start();
        openFromList("Long.pkg");
        ASSERT_EQ(window->TB()->value(), 1);
        window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(1); // Contents
        window->dataTab(1).controls().SearchTF->setText("needle");
    }

    // Presses Find with `meanwhile` to run at the search's first turn of the
    // event loop. The pause makes that turn due at once.
    void findWhile(const std::function<void()>& meanwhile)
    {
        bool ran = false;
        QTimer::singleShot(0, window, [&] {
            ran = true;
            meanwhile();
        });
        QThread::msleep(20);
        window->dataTab(1).controls().SearchBT->click();
        ASSERT_TRUE(ran) << "the search gave the event loop no turn";
    }

    qint64 selectedTag() const
    {
        TreePageListRows rows(window->dataTab(1).controls().LB);
        const int row = rows.selectedRow();
        return row < 0 ? -1 : rows.cellTag(row, 0);
    }
};

} // namespace

TEST_F(OvertakenSearchTest, KeysTypedWhileTheSearchRunsDoNotReachTheField)
{
    findWhile([this] {
        QTest::keyClick(window->dataTab(1).controls().SearchTF, Qt::Key_Backspace);
        QTest::keyClick(window->dataTab(1).controls().SearchTF, Qt::Key_X);
    });
    EXPECT_EQ(window->dataTab(1).controls().SearchTF->text(), "needle");
    EXPECT_EQ(selectedTag(), kNeedlePage);
}

TEST_F(OvertakenSearchTest, AWindowClosedWhileTheSearchRunsShowsItsHitThenGoes)
{
    QPointer<MainWindow> closing = window;
    bool closedDuringTheSearch = false;
    findWhile([&] {
        window->close();
        closedDuringTheSearch = !window->isVisible();
    });
    ASSERT_FALSE(closing.isNull());
    EXPECT_FALSE(closedDuringTheSearch);
    EXPECT_EQ(selectedTag(), kNeedlePage);
    EXPECT_TRUE(QTest::qWaitFor([&] { return closing.isNull(); }));
    window = nullptr;
}
