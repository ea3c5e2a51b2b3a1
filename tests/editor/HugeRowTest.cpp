// A row far longer than the list, the entry field or the palette can show:
// each shows it cut, the row keeps its whole text, and nothing typed into a
// field that shows a cut text reaches the row. How long opening and drawing
// take is measured in bench/huge_row.cpp; here they only have to finish.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "editor/DrawWin.h"
#include "platform/ElidingItemDelegate.h"

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

TEST_F(EditorTest, AHugeRowIsShownCutEverywhereAndKeptWhole)
{
    QByteArray huge;
    while (huge.size() < 4'000'000)
        huge += "the council of Ghent and the merchants of Bruges ";
    const QByteArray data = "\tPreface\n2\t" + huge + "\n\tChapter 1\n";
    const QString package = makePackage(QStringLiteral("Huge"), data, 3);
    openEditor();
    editor->dataSection().mOpenData(package);
    ASSERT_EQ(editor->pageTable().rowCount(), 3);
    ASSERT_NE(qobject_cast<ElidingItemDelegate*>(editor->LB()->itemDelegate()), nullptr);
    DrawWin* palette = DrawWin::instance();

    editor->LB()->selectRow(1);
    QApplication::processEvents();
    EXPECT_FALSE(editor->grab().isNull());
    EXPECT_FALSE(palette->grab().isNull());
    QLineEdit* entry = editor->entry().ContentsTF();
    EXPECT_TRUE(entry->isReadOnly());
    EXPECT_EQ(entry->text(), ElidingItemDelegate::shownText(QString::fromUtf8(huge),
                                                            ElidingItemDelegate::kMaxShownCharacters));
    EXPECT_EQ(palette->TA()->text(), entry->text());
    EXPECT_TRUE(palette->TA()->isReadOnly());

    // Keys in either field change nothing.
    QTest::keyClicks(entry, QStringLiteral("x"));
    QTest::keyClicks(palette->TA(), QStringLiteral("y"));
    EXPECT_EQ(editor->pageTable().contents(1), QString::fromUtf8(huge));
    EXPECT_FALSE(editor->pDirtyFrag());
    QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(package + QStringLiteral("/Data.txt")), data);

    // Another row is edited as usual.
    editor->LB()->selectRow(0);
    EXPECT_FALSE(entry->isReadOnly());
    EXPECT_FALSE(palette->TA()->isReadOnly());
    EXPECT_EQ(entry->text(), QStringLiteral("Preface"));
    QTest::keyClicks(entry, QStringLiteral("!"));
    EXPECT_EQ(editor->pageTable().contents(0), QStringLiteral("Preface!"));
}
