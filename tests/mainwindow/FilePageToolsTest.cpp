// The main window's tools as a window without data shows them: its menu items
// on the file page, Minimize Window, the version label and logo, and the 5K
// option kept in its marker file.
#include "app/App.h"
#include "shell/MainMenuBar.h"
#include "shell/MenuRouter.h"
#include "MenuStates.h"
#include "mainwindow/MainWindow.h"
#include "platform/TabPanel.h"
#include "support/app/AppSession.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class FilePageToolsTest : public ::testing::Test {
protected:
    AppSession session;
    MainWindow* window = session.window(0);

    QString marker() const { return session.home.prefFolder() + "/5K"; }
};

} // namespace

TEST_F(FilePageToolsTest, OnTheFilePageOnlyExportDataOfTheWindowsItemsIsEnabled)
{
    QStringList expected;
    for (const QString& name : kEnabledByWindow)
        expected << (name == "FileExportData" ? name : QLatin1Char('-') + name);
    EXPECT_EQ(menuStates(window, kEnabledByWindow), expected);
    // These three are served on every page.
    const QStringList always{"EditFind", "DicAppWinfromPDF", "SpecialMinimizewindow"};
    EXPECT_EQ(menuStates(window, always), always);
}

TEST_F(FilePageToolsTest, EveryCommandOfTheWindowIsHandledEvenWhereItHasNothingToDo)
{
    // A handler that returns true keeps the command from going on to the
    // application object.
    const QStringList names{"FileExportInde", "TabLeft",   "TabRight",  "PDFNext",
                            "PDFBack",        "PDFDown",   "PDFFind",   "PDFUp",
                            "PDFGoback",      "PDFGoforward", "ListExportasbookmark", "EditFind",
                            "DicAppWinfromPDF", "SpecialMinimizewindow"};
    for (const QString& name : names)
        EXPECT_TRUE(window->handleMenu(name, -1)) << name.toStdString();
    EXPECT_EQ(window->PDFTb()->value(), 0);
    // Only the bookmark export speaks on the file page: its notice comes first.
    EXPECT_EQ(session.dialogs.messages,
              QStringList{"書き出しには数分程度の時間がかかることもあります。作業が終ったら、改めて、ダイアローグでお知らせしますので、"
                          "このダイアローグを閉じた後、しばらくお待ちください。"});
    EXPECT_TRUE(QDir(session.home.desktop()).isEmpty());
}

TEST_F(FilePageToolsTest, ExportDataWithoutASelectedRowOnlySaysWhatToDo)
{
    window->FileLB()->clearSelection();
    EXPECT_TRUE(MenuRouter::choose(window, "FileExportData"));
    EXPECT_EQ(session.dialogs.log,
              QStringList{"データを書き出すためには、一つのデータ、もしくは複数のデータが入ったフォルダをリスト上で選択しておく必要があります。"});
}

TEST_F(FilePageToolsTest, MinimizeWindowShrinksToTheFormSizeKeepingTheTopLeftCorner)
{
    const QSize minimum = window->minimumSize();
    window->resize(minimum.width() + 400, minimum.height() + 400);
    window->move(100, 50);
    const QPoint corner = window->pos();
    ASSERT_NE(window->size(), minimum);

    EXPECT_TRUE(MenuRouter::choose(window, "SpecialMinimizewindow"));
    EXPECT_EQ(window->size(), minimum);
    EXPECT_EQ(window->pos(), corner);

    // Already at its smallest: nothing changes.
    EXPECT_TRUE(MenuRouter::choose(window, "SpecialMinimizewindow"));
    EXPECT_EQ(window->size(), minimum);
    EXPECT_EQ(window->pos(), corner);
}

TEST_F(FilePageToolsTest, TheFilePageShowsTheVersionAndTheLogo)
{
    EXPECT_EQ(window->VersionST()->text(), "Version 2.5");
    // The logo is stretched over the whole canvas, whatever its proportions.
    QImage canvas(145, 40, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    window->Canvas1_Paint(painter, canvas.size());
    painter.end();
    QImage reference(145, 40, QImage::Format_ARGB32_Premultiplied);
    reference.fill(Qt::transparent);
    EXPECT_NE(canvas, reference);
}

TEST_F(FilePageToolsTest, The5KOptionLivesInItsMarkerFile)
{
    EXPECT_FALSE(window->FiveKCB()->isChecked());

    window->FiveKCB()->click();
    QFile file(marker());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "This computer has a 5K screen.\n");
    file.close();

    // A window built while the marker exists starts checked, which is no
    // tick of the user's: the marker is read, not written again. Each
    // window's own box governs its captures from then on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("written by the user\n");
    file.close();
    App::instance()->mNewMainWindow();
    MainWindow* second = session.window(1);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->FiveKCB()->isChecked());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "written by the user\n");
    file.close();

    window->FiveKCB()->click();
    EXPECT_FALSE(QFile::exists(marker()));
    EXPECT_TRUE(second->FiveKCB()->isChecked());

    // Unchecking with no marker left changes nothing; checking writes it anew.
    second->FiveKCB()->click();
    EXPECT_FALSE(QFile::exists(marker()));
    second->FiveKCB()->click();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "This computer has a 5K screen.\n");
}
