#include "shell/MenuRouter.h"
#include "data/PackageRow.h"
#include "mainwindow/MainWindow.h"
#include "packages/PkgManagerWin.h"
#include "support/app/AppSession.h"
#include "support/core/PackageLibrary.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace PackageTexts;

namespace {

class PkgManagerWinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileDatamanagement")));
        flush();
        manager = PkgManagerWin::existing();
        ASSERT_TRUE(manager);
        list = manager->findChild<QTableWidget*>(QStringLiteral("LB"));
        ASSERT_TRUE(list);
    }
    void TearDown() override
    {
        if (manager)
            manager->close();
        flush();
    }
    static void flush()
    {
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int rowOf(const QString& name) const
    {
        for (int i = 0; i < list->rowCount(); ++i)
            if (list->item(i, 0)->text() == name)
                return i;
        return -1;
    }
    QStringList cells(const QString& name) const
    {
        QStringList texts;
        const int row = rowOf(name);
        for (int column = 0; column < list->columnCount(); ++column)
            texts << list->item(row, column)->text();
        return texts;
    }
    QString tag(const QString& name, int column) const
    {
        return list->item(rowOf(name), column)->data(PkgManagerWin::TagRole).toString();
    }
    void select(const QStringList& names)
    {
        list->clearSelection();
        for (const QString& name : names)
            list->selectionModel()->select(list->model()->index(rowOf(name), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void press(int operation)
    {
        manager->findChild<QPushButton*>(QStringLiteral("OKBT(%1)").arg(operation))->click();
        flush();
    }
    QString status() const { return manager->findChild<QLabel*>(QStringLiteral("StatusST"))->text(); }
    QStringList entries(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    AppSession session;
    PackageLibrary lib{session.home};
    QPointer<PkgManagerWin> manager;
    QTableWidget* list = nullptr;
};

} // namespace

TEST_F(PkgManagerWinTest, ListsEveryPackageWithItsPdfInTheFiveColumns)
{
    QStringList headings;
    for (int column = 0; column < list->columnCount(); ++column)
        headings << list->horizontalHeaderItem(column)->text();
    EXPECT_EQ(headings, (QStringList{"PKG Name", "PDF file", "State", "PDF file name", "Folder/Directory"}));
    EXPECT_EQ(list->rowCount(), 4);
    EXPECT_EQ(manager->findChild<QLabel*>(QStringLiteral("DataCountST"))->text(), "4");
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kUnlinked, "Broken.pdf", ""}));
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kNone, "", "--", ""}));
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(tag("Linked.pkg", 0), lib.package("Linked.pkg"));
    EXPECT_EQ(tag("Linked.pkg", 2), lib.book("Linked.pdf"));
    EXPECT_EQ(tag("Linked.pkg", 3), lib.package("Linked.pkg/Linked.pdf"));
    EXPECT_EQ(tag("Broken.pkg", 2), "");
    EXPECT_EQ(status(), "");
    EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);
}

TEST_F(PkgManagerWinTest, TheRowsToActOnAreTheSelectedOnesOrEveryRow)
{
    ASSERT_TRUE(lib.add({{"More/E.pkg/Data.txt", "x"}, {"More/F.pkg/Data.txt", "x"}, {"More/G.pkg/Data.txt", "x"},
                         {"More/H.pkg/Data.txt", "x"}}));
    manager->MakeList();
    ASSERT_EQ(list->rowCount(), 8);
    QList<int> rows{99};
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7}));

    list->selectionModel()->select(list->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->selectionModel()->select(list->model()->index(5, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{2, 5}));

    // Rows chosen from the keyboard: a click on row 1, then Shift+Down twice.
    list->setFocus();
    const QRect first = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, first.center());
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    manager->GetListSelection(rows);
    EXPECT_EQ(rows, (QList<int>{1, 2, 3}));

    ASSERT_TRUE(QDir(lib.library()).removeRecursively());   // a library that is gone lists nothing
    manager->MakeList();
    manager->GetListSelection(rows);
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_EQ(manager->findChild<QLabel*>(QStringLiteral("DataCountST"))->text(), "0");
}

TEST_F(PkgManagerWinTest, RelinkingByNameTakesEveryRowWhenNoneIsSelected)
{
    ASSERT_TRUE(FileTree::write(lib.books(), {{"deeper/Empty.pdf", "%PDF empty"}}));
    session.dialogs.folderAnswers << lib.books();
    press(0);
    EXPECT_EQ(session.dialogs.log,
              (QStringList{"Select a folder which contains the original files.\nオリジナルファイルの入っているフォルダを選択",
                           "chooseFolder: "}));
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Empty.pdf", ""}));
    EXPECT_EQ(QFileInfo(lib.package("Broken.pkg/Broken.pdf")).symLinkTarget(), lib.book("Broken.pdf"));
    EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/Empty.pdf")).symLinkTarget(), lib.book("deeper/Empty.pdf"));
    EXPECT_EQ(tag("Empty.pkg", 3), lib.package("Empty.pkg/Empty.pdf"));
    EXPECT_EQ(cells("Copy.pkg")[1], kCopy) << "copies are passed over";
    EXPECT_EQ(status(), "");
}

TEST_F(PkgManagerWinTest, RelinkingByNameTakesOnlyTheSelectedRows)
{
    ASSERT_TRUE(FileTree::write(lib.books(), {{"Empty.pdf", "%PDF empty"}}));
    select({"Empty.pkg"});
    session.dialogs.folderAnswers << lib.books();
    press(0);
    EXPECT_EQ(cells("Empty.pkg")[2], kLinked);
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
}

TEST_F(PkgManagerWinTest, AliasToCopyThenCopyToAliasOnTheSameRowMovesTheCopyNeverTheOriginal)
{
    select({"Linked.pkg", "Broken.pkg"});
    press(1);
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kCopy, "", "Linked.pdf", ""}));
    EXPECT_FALSE(QFileInfo(lib.package("Linked.pkg/Linked.pdf")).isSymLink());
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked) << "an unlinked alias is passed over";

    select({"Linked.pkg"});
    session.dialogs.fileAnswers << lib.book("Broken.pdf");
    press(2);
    EXPECT_EQ(session.dialogs.log, QStringList{"chooseFile: "});
    EXPECT_EQ(cells("Linked.pkg"), (QStringList{"Linked.pkg", kAlias, kLinked, "Broken.pdf", ""}));
    EXPECT_EQ(entries(lib.package("Linked.pkg")), (QStringList{"Broken.pdf", "Data.txt"}));
    const QString receiving = lib.home.desktop() + "/Parvelonde-OriginalFile";
    EXPECT_EQ(FileTree::read(receiving), (FileTree::Tree{{"Linked.pdf", "%PDF-1.4 linked book"}}));
    EXPECT_TRUE(QFileInfo::exists(lib.book("Linked.pdf")));
}

TEST_F(PkgManagerWinTest, CopyToAliasAsksForEachCopyAndACancelLeavesThatRow)
{
    ASSERT_TRUE(lib.add({{"Second.pkg/Second.pdf", "%PDF second"}}));
    manager->MakeList();
    select({"Copy.pkg", "Second.pkg", "Linked.pkg"});
    session.dialogs.fileAnswers << QString() << lib.book("Linked.pdf");
    press(2);
    EXPECT_EQ(session.dialogs.log, (QStringList{"chooseFile: ", "chooseFile: "}));
    EXPECT_EQ(cells("Copy.pkg"), (QStringList{"Copy.pkg", kCopy, "", "Copy.pdf", ""}));
    EXPECT_EQ(cells("Second.pkg"), (QStringList{"Second.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(entries(lib.home.desktop() + "/Parvelonde-OriginalFile"), QStringList{"Second.pdf"});

    select({"Empty.pkg"});
    press(2);
    EXPECT_TRUE(entries(lib.home.desktop() + "/Parvelonde-OriginalFile_1").isEmpty())
        << "every run makes its own receiving folder";
}

TEST_F(PkgManagerWinTest, LinkingAChosenPdfAsksByThePackagesNameForEachRowWithoutAWorkingPdf)
{
    select({"Broken.pkg", "Copy.pkg", "Empty.pkg", "Linked.pkg"});
    session.dialogs.fileAnswers << QString() << lib.book("Linked.pdf");
    press(3);
    EXPECT_EQ(session.dialogs.log, (QStringList{"chooseFile: Please selec the PDF file for Broken",
                                                "chooseFile: Please selec the PDF file for Empty"}));
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
    EXPECT_EQ(entries(lib.package("Broken.pkg")), (QStringList{"Broken.pdf", "Data.txt"}));
    EXPECT_EQ(cells("Empty.pkg"), (QStringList{"Empty.pkg", kAlias, kLinked, "Linked.pdf", ""}));
    EXPECT_EQ(QFileInfo(lib.package("Empty.pkg/Linked.pdf")).symLinkTarget(), lib.book("Linked.pdf"));
}

TEST_F(PkgManagerWinTest, AFailedLinkShowsInTheRowAndLeavesThePackage)
{
    select({"Broken.pkg"});
    session.dialogs.fileAnswers << lib.book("Missing.pdf");
    const FileTree::Tree before = lib.libraryTree();
    press(3);
    EXPECT_EQ(cells("Broken.pkg"), (QStringList{"Broken.pkg", kAlias, kLinkFailed, "Broken.pdf", ""}));
    EXPECT_FALSE(list->item(rowOf("Broken.pkg"), 2)->toolTip().isEmpty()) << "the reason is at hand";
    ASSERT_EQ(session.dialogs.messages.size(), 1);
    EXPECT_TRUE(session.dialogs.messages[0].startsWith("Failed: "));
    EXPECT_EQ(lib.libraryTree(), before);

    session.dialogs.fileAnswers << lib.book("Broken.pdf");
    press(3);
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked) << "the unlinked alias was kept, so the row may be tried again";
}

TEST_F(PkgManagerWinTest, RemovalAsksBeforeTrashingACopyAndActsOnlyOnSelectedRows)
{
    const FileTree::Tree before = lib.libraryTree();
    press(4);
    EXPECT_EQ(lib.libraryTree(), before) << "nothing is selected: nothing is removed";
    EXPECT_TRUE(session.dialogs.log.isEmpty());
    EXPECT_EQ(status(), "");

    select({"Copy.pkg", "Linked.pkg", "Empty.pkg"});
    session.dialogs.questionAnswers << 1;
    press(4);
    EXPECT_EQ(session.dialogs.log,
              QStringList{"question: PDF copies to move to the Trash: 1\nゴミ箱に移すPDFコピー：1件"});
    EXPECT_EQ(lib.libraryTree(), before) << "cancelled";

    session.dialogs.questionAnswers << 0;
    press(4);
    for (const char* name : {"Copy.pkg", "Linked.pkg", "Empty.pkg"})
        EXPECT_EQ(cells(name), (QStringList{name, kNone, "", "--", ""})) << name;
    EXPECT_EQ(entries(lib.package("Copy.pkg")), QStringList{"Data.txt"});
    EXPECT_EQ(entries(lib.package("Linked.pkg")), QStringList{"Data.txt"});
    EXPECT_EQ(entries(lib.trashFiles()), QStringList{"Copy.pdf"});
    EXPECT_TRUE(QFileInfo::exists(lib.book("Linked.pdf")));
    EXPECT_EQ(tag("Linked.pkg", 3), "");
    EXPECT_EQ(cells("Broken.pkg")[2], kUnlinked);
}

TEST_F(PkgManagerWinTest, EscapeOpensAMainWindowAndClosesTheManager)
{
    session.window(0);
    ASSERT_EQ(session.windowCount(), 0);
    QTest::keyClick(manager, Qt::Key_Escape);
    flush();
    EXPECT_TRUE(manager.isNull());
    EXPECT_EQ(session.windowCount(), 1);
}

namespace {

// A folder chooser that, while the relinking waits for it, notes whether the
// buttons can be pressed and tries to close the window.
class ClosingDialogs : public ScriptedDialogs {
public:
    QString chooseFolder(const QString& prompt, const QString& startFolder) override
    {
        PkgManagerWin* manager = PkgManagerWin::existing();
        buttonsEnabled = manager->findChild<QPushButton*>(QStringLiteral("OKBT(1)"))->isEnabled();
        manager->close();
        return ScriptedDialogs::chooseFolder(prompt, startFolder);
    }
    bool buttonsEnabled = true;
};

} // namespace

TEST_F(PkgManagerWinTest, TheWindowStaysWhileAnOperationRuns)
{
    ClosingDialogs dialogs;
    dialogs.folderAnswers << lib.books();
    press(0);
    EXPECT_FALSE(dialogs.buttonsEnabled);
    ASSERT_FALSE(manager.isNull());
    EXPECT_EQ(cells("Broken.pkg")[2], kLinked);
    EXPECT_TRUE(manager->findChild<QPushButton*>(QStringLiteral("OKBT(1)"))->isEnabled());
}
