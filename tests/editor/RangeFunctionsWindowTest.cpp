// Section E of the editor: the range fields and their buttons, "Write", and
// the Special popup's functions over the range, with the data read back from
// Data.txt, the clipboard and the files written to the Desktop.
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"
#include "editor/EditorRangeSection.h"
#include "editor/EditorRowsSection.h"
#include "editor/EditorEntrySection.h"

#include "data/EditorPageTable.h"
#include "editor/ReplaceWin.h"
#include "platform/BevelButton.h"
#include "support/app/PopupChoice.h"
#include "support/core/FullDisk.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPdfBookmarkModel>
#include <QPdfDocument>
#include <QPushButton>
#include <QTest>


namespace {

// The tests compare the whole log with these texts, so they have to match the dialogs letter for
// letter; "question: " marks an entry that asked for an answer.
const QString kAllRows = QStringLiteral(
    "question: All the items of the list will be the object to treat. Is it OK ? If you want select a range of the "
    "list, please push NO.");
const QString kPageCount = QStringLiteral(
    "To use this function, you have to match the page count of the pdf and the list. To do so, use the enabled "
    "button of the section F");
const QString kPleaseWait = QStringLiteral(
    "書き出すページ数により、この作業には数分を要する場合があります。作業終了のダイアローグが出るまでお待ちください.");

// Popup rows by their place.
enum { AddRow = 0, ReplaceRow = 1, CopyRow = 3, CopyAllRow = 4, DeleteRow = 6, AddListRow = 8, CommaRow = 9,
       // Counted from 0. Places that no test here picks are left out, so a row put into the popup
       // moves the numbers of those after it.
       OddRow = 11, EvenRow = 12, AllPagesRow = 13, OutlineRow = 14, FormatRow = 16, ZuParvelondeRow = 21,
       EmptyRow = 24, UndoRow = 26 };

// Drives the section through its own controls and looks at the results from outside: the saved
// file, the scripted dialogs, the clipboard and the Desktop.
class RangeAndSpecial : public EditorTest {
protected:
    // Opens the package `name` whose Data.txt holds `data` over a PDF of `pages` pages.
    void openWith(const QByteArray& data, int pages, const QString& name = QStringLiteral("Livre"))
    {
        package = makePackage(name, data, pages);
        // A second call opens its package in the same editor, which is how a test changes from one
        // data to another.
        if (!editor)
            openEditor();
        ASSERT_NE(editor, nullptr);
        editor->dataSection().mOpenData(package);
        // Whatever opening the data reported is dropped, so a test sees only the messages of its
        // own steps.
        session.dialogs.log.clear();
    }
    // Takes text and not numbers, so that a test can also enter what the section must refuse.
    void setRange(const QString& start, const QString& end)
    {
        editor->range().StartTF()->setText(start);
        editor->range().EndTF()->setText(end);
    }
    // A failed ASSERT leaves only this helper and the test goes on, so the checks after a call
    // must hold by themselves.
    void choose(int row) { ASSERT_TRUE(PopupChoice::pressReturnOn(editor->range().SpecialFuncPU(), row)); }
    // Read from the disk each time: a change that stayed in the table without being saved does not
    // show here.
    QByteArray dataTxt() const { return readFile(package + QStringLiteral("/Data.txt")); }
    QStringList desktopFiles() const { return QDir(session.home.desktop()).entryList(QDir::Files, QDir::Name); }

    QString package;
};

TEST_F(RangeAndSpecial, RangeButtonsCopyTheRowsPageAndWaitWithoutOne)
{
    // The editor is opened without a data first, so the list has no rows.
    openEditor();
    editor->range().FirstItemBT()->click();
    editor->range().LastItemBT()->click();
    EXPECT_EQ(editor->range().StartTF()->text(), "") << "an empty list changes nothing";
    EXPECT_EQ(editor->range().EndTF()->text(), "");
    // The place in the popup is the volume number itself, from 0 to 99.
    EXPECT_EQ(editor->range().VolNumPU()->count(), 100);
    EXPECT_EQ(editor->range().VolNumPU()->itemText(99), "99");

    QByteArray data;
    for (int i = 0; i < 15; ++i)
        data += "\tx\n";
    openWith(data, 15);
    // A text that is no number shows whether a button wrote to the field at all.
    setRange(QStringLiteral("kept"), QStringLiteral("kept"));
    editor->range().StartBV()->click();
    EXPECT_EQ(editor->range().StartTF()->text(), "kept") << "no row selected";
    // Rows count from 0 and pages from 1, so row 11 gives "12". The labels are empty here, so the
    // number can only come from the row's place.
    editor->selectRow(11);
    editor->range().StartBV()->click();
    editor->selectRow(13);
    editor->range().EndBV()->click();
    EXPECT_EQ(editor->range().StartTF()->text(), "12");
    EXPECT_EQ(editor->range().EndTF()->text(), "14");
    editor->range().FirstItemBT()->click();
    editor->range().LastItemBT()->click();
    EXPECT_EQ(editor->range().StartTF()->text(), "1");
    EXPECT_EQ(editor->range().EndTF()->text(), "15");
}

TEST_F(RangeAndSpecial, WriteNumbersTheRangeSavesAndResetsTheSection)
{
    openWith("a\t\nb\t\nc\t\nd\t\ne\t\nf\t\n", 6);
    setRange(QStringLiteral("3"), QStringLiteral("5"));
    editor->range().VolNumPU()->setCurrentIndex(2);
    editor->range().StepPU()->setCurrentIndex(1);
    editor->range().InitialValueTF()->setText(QStringLiteral("7.9"));
    editor->range().PdfPageBT()->click();
    // Place 2 gives volume "2/", place 1 of the step popup is a step of 2, and "7.9" is read as 7:
    // the three rows get 7, 9 and 11. The old labels are replaced, and rows outside the range keep
    // theirs.
    EXPECT_EQ(dataTxt(), "a\t\nb\t\n2/7\t\n2/9\t\n2/11\t\nf\t\n");
    EXPECT_FALSE(editor->pDirtyFrag());
    EXPECT_TRUE(session.dialogs.log.isEmpty());
    // After a run that succeeded each field goes back to its start value, which also leaves the
    // range unset for the next part.
    EXPECT_EQ(editor->range().StartTF()->text(), "");
    EXPECT_EQ(editor->range().EndTF()->text(), "");
    EXPECT_EQ(editor->range().InitialValueTF()->text(), "1");
    EXPECT_EQ(editor->range().VolNumPU()->currentIndex(), 0);
    EXPECT_EQ(editor->range().StepPU()->currentIndex(), 0);
    EXPECT_EQ(editor->range().ChifferPU()->currentIndex(), 0);

    // Unset fields ask first: No changes nothing, Yes numbers the whole list.
    session.dialogs.questionAnswers.enqueue(1);
    editor->range().PdfPageBT()->click();
    EXPECT_EQ(session.dialogs.log, QStringList{kAllRows});
    EXPECT_EQ(dataTxt(), "a\t\nb\t\n2/7\t\n2/9\t\n2/11\t\nf\t\n");
    // The scripted answers are button places: 0 is Yes and 1 is No.
    session.dialogs.questionAnswers.enqueue(0);
    // Place 1 of this popup writes Roman numerals. The volume is back at place 0, so no "2/" comes
    // before them.
    editor->range().ChifferPU()->setCurrentIndex(1);
    editor->range().PdfPageBT()->click();
    EXPECT_EQ(dataTxt(), "I\t\nII\t\nIII\t\nIV\t\nV\t\nVI\t\n");
}

TEST_F(RangeAndSpecial, WriteRefusesARangeOutsideTheListOrBeyondRomanNumerals)
{
    openWith("a\t\nb\t\nc\t\n", 3);
    const QByteArray before = dataTxt();
    struct Refusal {
        QString start, end, initial;
        int form;
        QString mentions;
    };
    // The first three fail on the range: past the end, reversed, below 1. The fourth would number
    // 998, 999 and 1000, one more than Roman numerals allow here, and must fail for its last row
    // before the first is written.
    const Refusal refusals[] = {
        {"2", "4", "1", 0, "not within the list"},
        {"3", "2", "1", 0, "not within the list"},
        {"-1", "2", "1", 0, "not within the list"},
        {"1", "3", "998", 1, "1000"},
        {"1", "1", "-2", 1, "negative"},
    };
    for (const Refusal& r : refusals) {
        // A refusal keeps the fields, so every one of them is set again and the log emptied for
        // each case.
        session.dialogs.log.clear();
        setRange(r.start, r.end);
        editor->range().InitialValueTF()->setText(r.initial);
        editor->range().ChifferPU()->setCurrentIndex(r.form);
        editor->range().PdfPageBT()->click();
        // Stops the test if there is no message, since the next line reads the first one.
        ASSERT_EQ(session.dialogs.log.size(), 1) << "one message, before any row: " << r.start.toStdString();
        EXPECT_TRUE(session.dialogs.log[0].contains(r.mentions)) << session.dialogs.log[0].toStdString();
        EXPECT_EQ(dataTxt(), before);
        EXPECT_EQ(editor->range().StartTF()->text(), r.start) << "the section is kept for correcting";
    }
    // The table is checked as well as the file, since a change in the table alone would not show
    // in Data.txt.
    EXPECT_EQ(rows(), (QStringList{"1|a|", "2|b|", "3|c|"}));
}

TEST_F(RangeAndSpecial, PageCountMismatchAllowsOnlyTheCopiesAndKeepsTheChosenRow)
{
    // Three rows over a PDF of four pages make the counts differ, which is what enables the button
    // checked next.
    openWith("1\tone\n2\ttwo\n3\tthree\n", 4);
    ASSERT_TRUE(editor->rowsSection().LIstAddBV()->isEnabled());
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    // Copying needs only the list, so it runs in spite of the missing row.
    choose(CopyRow);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\ntwo");
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1) << "the popup shows no row after a run";
    EXPECT_TRUE(session.dialogs.log.isEmpty());

    choose(DeleteRow);
    EXPECT_EQ(session.dialogs.log, QStringList{kPageCount});
    // A refused function stays chosen in the popup, unlike one that ran.
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), DeleteRow);
    EXPECT_EQ(contents(), (QStringList{"one", "two", "three"}));
}

TEST_F(RangeAndSpecial, UnsetRangeAsksOnceAndYesTakesTheWholeList)
{
    openWith("1\tone\n2\t\n3\tthree\n", 3);
    // A start of 0 counts as unset even though the end is filled in, so the question comes.
    editor->range().StartTF()->setText(QStringLiteral("0"));
    editor->range().EndTF()->setText(QStringLiteral("2"));
    session.dialogs.questionAnswers.enqueue(1);
    choose(CopyAllRow);
    EXPECT_EQ(session.dialogs.log, QStringList{kAllRows});
    EXPECT_EQ(editor->range().StartTF()->text(), "0") << "No leaves the fields";
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), CopyAllRow);

    session.dialogs.log.clear();
    // Emptied so that the text found below can only come from the copy that follows.
    QGuiApplication::clipboard()->clear();
    session.dialogs.questionAnswers.enqueue(0);
    choose(CopyRow);
    EXPECT_EQ(session.dialogs.log, QStringList{kAllRows}) << "resetting the popup runs no check again";
    // Yes writes the whole range into the fields, 1 and 3, replacing the 2 that was typed.
    EXPECT_EQ(editor->range().StartTF()->text(), "1");
    EXPECT_EQ(editor->range().EndTF()->text(), "3");
    // The row without contents stays as an empty line between the two.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\n\nthree");

    // The fields are set by now, so this run asks nothing and needs no answer in the queue.
    choose(CopyAllRow);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1\t1\tone\n2\t2\t\n3\t3\tthree");
}

TEST_F(RangeAndSpecial, RangeOutsideTheListIsRefusedBeforeAnyChange)
{
    openWith("1\tone\n2\ttwo\n", 2);
    const QByteArray before = dataTxt();
    // Only the end is wrong: 3 in a list of two rows.
    setRange(QStringLiteral("1"), QStringLiteral("3"));
    choose(DeleteRow);
    ASSERT_EQ(session.dialogs.log.size(), 1);
    EXPECT_TRUE(session.dialogs.log[0].contains("not within the list"));
    EXPECT_EQ(contents(), (QStringList{"one", "two"}));
    EXPECT_EQ(dataTxt(), before);
    EXPECT_TRUE(editor->pBackUp().isEmpty()) << "a refused run takes no backup";
}

TEST_F(RangeAndSpecial, ContentsFunctionsOverTheRangeSaveAndUndoTwice)
{
    // Each row stands for a case: two comma parts, nothing, a heading, two numbers, and a row that
    // stays outside the first range.
    openWith("1\tRome, Athens\n2\t\n3\t<<Head>>\n4\tch 7 v 12\n5\tlast\n", 5);
    editor->entry().AddTF1()->setText(QStringLiteral("</Index/_/"));
    editor->entry().AddTF2()->setText(QStringLiteral("/>"));
    setRange(QStringLiteral("1"), QStringLiteral("3"));
    choose(CommaRow);
    // Only the first row changes, since an empty row and a heading take no marks. Rows 4 and 5 are
    // outside the range.
    EXPECT_EQ(contents(), (QStringList{"</Index/_/Rome/></Index/_/Athens/>", "", "<<Head>>", "ch 7 v 12", "last"}));
    EXPECT_FALSE(editor->pDirtyFrag());
    EXPECT_TRUE(dataTxt().startsWith("1\t</Index/_/Rome/></Index/_/Athens/>\n2\t\n"));

    choose(UndoRow);
    EXPECT_EQ(contents(), (QStringList{"Rome, Athens", "", "<<Head>>", "ch 7 v 12", "last"}));
    // Undo saves too, so the file goes back together with the table.
    EXPECT_TRUE(dataTxt().startsWith("1\tRome, Athens\n"));
    choose(UndoRow);
    EXPECT_EQ(contents()[0], "</Index/_/Rome/></Index/_/Athens/>") << "a second Undo redoes";

    editor->entry().AddTF1()->setText(QStringLiteral("p-"));
    editor->entry().AddTF2()->setText(QStringLiteral("-s"));
    setRange(QStringLiteral("4"), QStringLiteral("5"));
    choose(AddRow);
    EXPECT_EQ(contents().mid(3), (QStringList{"p-ch 7 v 12-s", "p-last-s"}));
    choose(AddListRow);
    EXPECT_EQ(contents().mid(3), (QStringList{"p-ch 7 v 12-s", "p-last-s"})) << "nothing is added twice";
    setRange(QStringLiteral("2"), QStringLiteral("4"));
    choose(FormatRow);
    // Only the first number of a text is padded: 7 becomes 0007 and 12 stays. The other two rows
    // have no digits.
    EXPECT_EQ(contents().mid(1, 3), (QStringList{"", "<<Head>>", "p-ch 0007 v 12-s"}));
    choose(DeleteRow);
    EXPECT_EQ(contents().mid(1, 4), (QStringList{"", "", "", "p-last-s"}));
    // Delete empties the contents but keeps the row and its label, so the list still matches the
    // pages of the PDF.
    EXPECT_TRUE(dataTxt().endsWith("3\t\n4\t\n5\tp-last-s\n"));
    // Choosing an empty row of the popup must leave it without a choice, just as a finished run
    // does.
    choose(EmptyRow);
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1);
}

TEST_F(RangeAndSpecial, UndoWithNothingToUndoSaysSoAndTheBackupStaysWithItsData)
{
    openWith("1\tone\n2\ttwo\n", 2, QStringLiteral("First"));
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    // No function has run on this data yet, so there is no backup.
    choose(UndoRow);
    EXPECT_EQ(session.dialogs.log, QStringList{"There is nothing to undo."});
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1);

    choose(DeleteRow);
    ASSERT_EQ(contents(), (QStringList{"", ""}));
    // The second data has two rows like the first. The length check of an exchange would let the
    // old backup through, so it has to be dropped when another data is opened.
    openWith("1\tautre\n2\tlivre\n", 2, QStringLiteral("Second"));
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    const QByteArray before = dataTxt();
    choose(UndoRow);
    EXPECT_EQ(session.dialogs.log, QStringList{"There is nothing to undo."})
        << "the backup of another data is never put into this one";
    EXPECT_EQ(contents(), (QStringList{"autre", "livre"}));
    EXPECT_EQ(dataTxt(), before);
}

TEST_F(RangeAndSpecial, PageExportsWriteTheRangesPagesToTheDesktop)
{
    QByteArray data;
    for (int i = 0; i < 10; ++i)
        data += "\t\n";
    openWith(data, 10);
    setRange(QStringLiteral("3"), QStringLiteral("6"));
    choose(OddRow);
    // Two messages in this order: the request to wait before the export, then the name of the file
    // written.
    EXPECT_EQ(session.dialogs.log,
              (QStringList{kPleaseWait, QStringLiteral("PDF、'Livre.pdf'をデスクトップに書き出しました。")}));
    // Pages 3 to 6 hold the odd pages 3 and 5; the even ones go to a second file below.
    EXPECT_EQ(PdfFixture::pageTexts(session.home.desktop() + "/Livre.pdf"), (QStringList{"Page 3", "Page 5"}));

    session.dialogs.log.clear();
    choose(EvenRow);
    // value(1) gives an empty text if the second message is missing, so the check fails without
    // reading past the list.
    EXPECT_EQ(session.dialogs.log.value(1), QStringLiteral("PDF、'Livre_1.pdf'をデスクトップに書き出しました。"));
    EXPECT_EQ(PdfFixture::pageTexts(session.home.desktop() + "/Livre_1.pdf"), (QStringList{"Page 4", "Page 6"}));
    EXPECT_EQ(PdfFixture::pageTexts(session.home.desktop() + "/Livre.pdf"), (QStringList{"Page 3", "Page 5"}));

    // A start equal to the end is a range of one page.
    setRange(QStringLiteral("10"), QStringLiteral("10"));
    choose(AllPagesRow);
    EXPECT_EQ(PdfFixture::pageTexts(session.home.desktop() + "/Livre_2.pdf"), (QStringList{"Page 10"}));
}

TEST_F(RangeAndSpecial, PageExportRefusesAPageThePdfLacksAndWritesNothing)
{
    openWith("\t\n\t\n\t\n", 3);
    // The PDF lost a page since the data was opened: the list still has three rows.
    ASSERT_TRUE(PdfFixture::write(editor->pObjPDFFi(), 2));
    setRange(QStringLiteral("1"), QStringLiteral("3"));
    choose(AllPagesRow);
    // The refusal is the only message: the pages are checked before the user is asked to wait.
    ASSERT_EQ(session.dialogs.log.size(), 1);
    EXPECT_TRUE(session.dialogs.log[0].contains("page 3")) << session.dialogs.log[0].toStdString();
    EXPECT_TRUE(desktopFiles().isEmpty());
}

TEST_F(RangeAndSpecial, OutlineCopyCarriesEveryRowWithContentsAndIsOpened)
{
    // The second row is empty and must get no entry, while the rows after it keep their own pages.
    openWith("\tPreface\n\t\n\tChapter 1\n\tChapter 2\n", 4);
    // The range holds only the last row, so the entries before it show that the outline ignores
    // it.
    setRange(QStringLiteral("4"), QStringLiteral("4"));
    choose(OutlineRow);
    const QString copy = session.home.desktop() + QStringLiteral("/Livre.pdf");
    ASSERT_EQ(desktopFiles(), QStringList{"Livre.pdf"});
    // The scripted dialogs record the address instead of starting a viewer.
    EXPECT_EQ(session.dialogs.openedUrls, QList<QUrl>{QUrl::fromLocalFile(copy)});

    QPdfDocument document;
    ASSERT_EQ(document.load(copy), QPdfDocument::Error::None);
    QPdfBookmarkModel model;
    model.setDocument(&document);
    QStringList outline;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        // The bookmark model counts pages from 0, so 1 is added to compare with the numbers the
        // user sees.
        outline << index.data(int(QPdfBookmarkModel::Role::Title)).toString() + " @"
                       + QString::number(index.data(int(QPdfBookmarkModel::Role::Page)).toInt() + 1);
    }
    EXPECT_EQ(outline, (QStringList{"Preface @1", "Chapter 1 @3", "Chapter 2 @4"})) << "the whole list, not the range";
    EXPECT_FALSE(editor->pDirtyFrag());
}

TEST_F(RangeAndSpecial, ExportsToAFullDesktopLeaveNoFileAndSayWhichFileAndWhy)
{
    FullDisk disk(session.home.desktop());
    // The test needs a small disk mounted in place of the Desktop and is skipped where that cannot
    // be done.
    SKIP_UNLESS_MOUNTED(disk);
    openWith("\tPreface\n\tChapter 1\n", 2);
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    // Filled after the data is open, so the export is the step that runs out of space.
    disk.fill();
    // The two exports report a failure with different openings, but both have to name the file and
    // the system's reason.
    const struct {
        int row;
        const char* reportStart;
    } cases[] = {{OutlineRow, "Erreur:"}, {AllPagesRow, "Failed to write file.\nErreur:"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reportStart);
        session.dialogs.messages.clear();
        choose(c.row);
        EXPECT_TRUE(desktopFiles().isEmpty()) << "no short copy stays on the Desktop";
        EXPECT_TRUE(session.dialogs.openedUrls.isEmpty()) << "nothing broken is opened";
        ASSERT_FALSE(session.dialogs.messages.isEmpty());
        // The last message is taken because a page export first asks the user to wait.
        const QString report = session.dialogs.messages.last();
        EXPECT_TRUE(report.startsWith(QString::fromUtf8(c.reportStart))) << report.toStdString();
        EXPECT_TRUE(report.contains(session.home.desktop() + "/Livre.pdf")) << report.toStdString();
        EXPECT_TRUE(report.contains("No space left on device")) << report.toStdString();
    }
}

TEST_F(RangeAndSpecial, SiblingExportRowRunsTheExportOnceAndDoesNotSave)
{
    openWith("1\tone\n2\ttwo\n", 2);
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    editor->entry().AddTF1()->setText(QStringLiteral("p-"));
    choose(AddRow);
    // Changes the table after AddRow has saved, so the editor holds something that Data.txt does
    // not.
    editor->pageTable().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));
    ASSERT_TRUE(editor->pDirtyFrag());
    const QByteArray before = dataTxt();
    choose(ZuParvelondeRow);
    // The export asks where to write, and the scripted dialog cancels.
    ASSERT_EQ(session.dialogs.log.filter(QStringLiteral("chooseFolder:")).size(), 1);
    // The file still lacks "typed": this row exports and must not save on the way.
    EXPECT_EQ(dataTxt(), before);
    EXPECT_TRUE(editor->pDirtyFrag());
    // "typed" is newer than the backup that AddRow took, so the list shows that a new one was made
    // even though the export was cancelled.
    EXPECT_EQ(editor->pBackUp(), (QStringList{"typed", "p-two"})) << "the export still replaces the backup";
    EXPECT_EQ(editor->range().SpecialFuncPU()->currentIndex(), -1);
}

TEST_F(RangeAndSpecial, FindAndReplaceWithinTheRangeByTextAndExpression)
{
    openWith("1\tcat\n2\tCat cat\n3\tp. 12\n4\tcat\n", 4);
    setRange(QStringLiteral("2"), QStringLiteral("3"));
    // Set up before the row is chosen, because the steps run when the window shows.
    whenReplaceWinShows([](ReplaceWin* window) {
        EXPECT_EQ(window->TF(0)->text(), "");
        QTest::keyClicks(window->TF(0), QStringLiteral("cat"));
        QTest::keyClicks(window->TF(1), QStringLiteral("dog"));
        QTest::keyClick(window->TF(1), Qt::Key_Return);
        // The lambda captures nothing, so it reaches the editor through existing().
        EXPECT_EQ(EditWindow::existing()->pageTable().contents(1), "Cat cat") << "Return does not press OK";
        // Over rows 2 and 3 only "Cat cat" has a match, and the capital keeps its first word. The
        // window stays open for a second pair.
        window->ReplaceBT()->click();
        // After the C++ escapes the expression reads p\. (\d+), so "p. 12" is matched and \1
        // carries 12 into "page 12".
        window->TF(0)->setText(QStringLiteral("p\\. (\\d+)"));
        window->TF(1)->setText(QStringLiteral("page \\1"));
        window->GrepCB()->setChecked(true);
        window->ReplaceBT()->click();
        QTest::keyClick(window, Qt::Key_Escape);
    });
    choose(ReplaceRow);
    flush();
    EXPECT_EQ(contents(), (QStringList{"cat", "Cat dog", "page 12", "cat"}));
    // Both replacements are saved, and the "cat" in rows 1 and 4 is outside the range.
    EXPECT_EQ(dataTxt(), "1\tcat\n2\tCat dog\n3\tpage 12\n4\tcat\n");
    EXPECT_EQ(ReplaceWin::existing(), nullptr) << "the window goes when it closes";
}

TEST_F(RangeAndSpecial, InvalidExpressionIsReportedAndNothingIsSaved)
{
    openWith("1\tcat\n2\tcat\n", 2);
    setRange(QStringLiteral("1"), QStringLiteral("2"));
    // A label is changed in the table without saving, to see whether a failed replacement would
    // write it to the file.
    editor->pageTable().setText(0, EditorPageTable::BookPageColumn, QStringLiteral("typed"));
    const QByteArray before = dataTxt();
    whenReplaceWinShows([](ReplaceWin* window) {
        window->ReplaceBT()->click();   // an empty find text does nothing
        window->TF(0)->setText(QStringLiteral("(cat"));
        window->GrepCB()->setChecked(true);
        window->ReplaceBT()->click();
        window->PushButton1()->click();
    });
    choose(ReplaceRow);
    flush();
    // One message for two presses of OK: the empty find text was passed over in silence, and the
    // open bracket was reported.
    ASSERT_EQ(session.dialogs.log.size(), 1);
    EXPECT_TRUE(session.dialogs.log[0].contains("(cat")) << session.dialogs.log[0].toStdString();
    EXPECT_EQ(contents(), (QStringList{"cat", "cat"}));
    // "typed" is not in the file, so the refused expression ended the run before any save.
    EXPECT_EQ(dataTxt(), before);
    EXPECT_TRUE(editor->pDirtyFrag()) << "what was typed before is still to be saved";
}

} // namespace
