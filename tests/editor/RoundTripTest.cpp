// A data made in the editor opens in the main window with the same rows, and
// the main window's searches find the pages the editor gave them.
#include "EditorFixture.h"
#include "editor/EditorEntrySection.h"

#include "app/App.h"
#include "data/EditorPageTable.h"
#include "mainwindow/LibraryFileList.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/PageListWidget.h"
#include "mainwindow/TreePageListRows.h"
#include "platform/BevelButton.h"
#include "platform/PagePanel.h"
#include "platform/PageView.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

TEST_F(EditorTest, ADataMadeInTheEditorOpensInTheMainWindowWithItsRowsAndPages)
{
    openEditor();
    makeNewData(QStringLiteral("Round trip"), 5);
    ASSERT_EQ(editor->pageTable().rowCount(), 5);
    // Book pages edited in place in the list, contents typed in the entry.
    const QStringList labels{"i", "1", "2", "3", "4"};
    const QStringList contents{"<<Preface>>", "The garden", "<<Chapter two>>", "desert caravans", ""};
    QAbstractItemModel* list = editor->LB()->model();
    for (int row = 0; row < 5; ++row) {
        ASSERT_TRUE(list->setData(list->index(row, EditorPageTable::BookPageColumn), labels[row]));
        editor->selectRow(row);
        QTest::keyClicks(editor->entry().ContentsTF(), contents[row]);
    }
    editor->PushButton1()->click();
    flush();
    ASSERT_EQ(session.windowCount(), 1);
    MainWindow* window = session.window(0);

    // The library lists the new package; opening it reads what the editor
    // wrote. A page without contents has no row there.
    QTreeWidgetItem* found = nullptr;
    for (QTreeWidgetItem* row : LibraryFileList(window->FileLB()).rows())
        if (row->text(0) == QStringLiteral("Round trip.pkg"))
            found = row;
    ASSERT_NE(found, nullptr);
    window->FileLB()->setCurrentItem(found);
    window->OpenBT()->click();
    ASSERT_EQ(window->TB()->value(), 1);
    QStringList shown;
    const QAbstractItemModel* rows = window->dataTab(1).controls().LB->model();
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->index(row, 0).data().toString() + u'|' + rows->index(row, 1).data().toString() + u'|'
                     + QString::number(rows->index(row, 0).data(TreePageListRows::TagRole).toLongLong());
    EXPECT_EQ(shown, (QStringList{"i|\u25B7Preface|0", "1|     The garden|1", "2|\u25B7Chapter two|2",
                                  "3|     desert caravans|3"}))
        << shown.join(QStringLiteral(" / ")).toStdString();

    // Each kind of search lands on the page the row stands for.
    const struct {
        int textRow;    // chapter, contents
        int numberRow;  // book page, PDF page
        const char* word;
        int page;
    } searches[] = {{0, 0, "Chapter two", 2}, {1, 0, "caravans", 3}, {0, 0, "3", 3}, {0, 1, "2", 1}};
    for (const auto& s : searches) {
        SCOPED_TRACE(s.word);
        window->dataTab(1).controls().SearchObjectPU->setCurrentIndex(s.textRow);
        window->dataTab(1).controls().SearchObjectPUNum->setCurrentIndex(s.numberRow);
        window->dataTab(1).controls().SearchTF->setText(QString::fromLatin1(s.word));
        window->dataTab(1).controls().SearchBT->click();
        EXPECT_EQ(window->dataTab(1).controls().PDFView->currentPage(), s.page);
    }
}
