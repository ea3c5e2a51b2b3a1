// Rows typed into a data whose package folder has gone away: every road out
// of the data (Close, the close box, Quit, opening or making another data)
// tells the user and offers to save the rows elsewhere, to go on without
// them, or to stay.
#include "EditorFixture.h"
#include "editor/EditorEntrySection.h"
#include "editor/EditorDataSection.h"

#include "app/App.h"
#include "editor/DrawWin.h"
#include "platform/BevelButton.h"
#include "shell/MenuRouter.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace {

enum Answer { SaveElsewhere = 0, DontSave = 1, Cancel = 2 };

class UnsavedRows : public EditorTest {
protected:
    UnsavedRows() { openEditor(); }

    // Opens the package `name`, types "typed" into its first row and moves
    // the package folder away, as a file manager would.
    void typeThenLoseFolder(const QString& name)
    {
        const QString folder = makePackage(name, "\told\n\t\n", 2);
        session.dialogs.folderAnswers.enqueue(folder);
        editor->dataSection().EditDATABV()->click();
        editor->selectRow(0);
        QTest::keyClicks(editor->entry().ContentsTF(), QStringLiteral(" typed"));
        ASSERT_TRUE(editor->pDirtyFrag());
        ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(" moved")));
    }
    // The questions asked since the log was last cleared.
    QStringList questions() const { return session.dialogs.log.filter(QStringLiteral("question: ")); }
    QString elsewhere() const { return session.home.path() + QStringLiteral("/Rows elsewhere.txt"); }
};

} // namespace

TEST_F(UnsavedRows, CloseAndTheCloseBoxOfferAWayOnAndEachAnswerDoesWhatItSays)
{
    for (const bool byButton : {true, false}) {
        for (const Answer answer : {SaveElsewhere, DontSave}) {
            SCOPED_TRACE(QStringLiteral("%1, answer %2").arg(byButton ? "Close" : "close box").arg(answer).toStdString());
            if (!editor)
                openEditor();
            QFile::remove(elsewhere());
            typeThenLoseFolder(QStringLiteral("Lost%1%2").arg(byButton).arg(answer));
            const auto leave = [&] {
                session.dialogs.log.clear();
                closeEditor(byButton);
            };

            // Cancel, or the box dismissed: nothing happens.
            for (const int stay : {int(Cancel), -1}) {
                session.dialogs.questionAnswers.enqueue(stay);
                leave();
                ASSERT_TRUE(EditWindow::existing());
                EXPECT_TRUE(editor->isVisible());
                EXPECT_TRUE(app->pEditMode);
                EXPECT_TRUE(editor->pDirtyFrag());
                ASSERT_EQ(questions().size(), 1);
                EXPECT_TRUE(questions().first().contains(QStringLiteral("could not be saved")));
                EXPECT_TRUE(questions().first().contains(QStringLiteral("No such file or directory")));
                EXPECT_TRUE(session.dialogs.messages.filter(QStringLiteral("Erreur:")).isEmpty());
            }

            session.dialogs.questionAnswers.enqueue(answer);
            if (answer == SaveElsewhere) {
                // A chooser cancelled asks again; a file chosen takes the rows.
                session.dialogs.saveAnswers.enqueue(QString());
                session.dialogs.questionAnswers.enqueue(SaveElsewhere);
                session.dialogs.saveAnswers.enqueue(elsewhere());
            }
            QPointer<EditWindow> closing = editor;
            leave();
            EXPECT_TRUE(closing.isNull());
            editor = nullptr;
            EXPECT_FALSE(app->pEditMode);
            EXPECT_EQ(questions().size(), answer == SaveElsewhere ? 2 : 1);
            if (answer == SaveElsewhere)
                EXPECT_EQ(readFile(elsewhere()), QByteArray("\told typed\n\t\n"));
            else
                EXPECT_FALSE(QFileInfo::exists(elsewhere()));
            AppSession::resetApp();
            app->Event_Open();
        }
    }
}

TEST_F(UnsavedRows, QuitOffersAWayOnAndQuitsOnlyOnceTheUserHasChosen)
{
    typeThenLoseFolder(QStringLiteral("Lost"));
    session.dialogs.log.clear();
    session.dialogs.questionAnswers.enqueue(Cancel);
    MenuRouter::choose(editor, QStringLiteral("FileQuit"));
    flush();
    ASSERT_TRUE(EditWindow::existing());
    EXPECT_TRUE(editor->isVisible());
    EXPECT_FALSE(app->isQuitting());
    EXPECT_EQ(questions().size(), 1) << "asked once for one Quit";
    EXPECT_TRUE(DrawWin::existing()) << "no window closed";

    session.dialogs.log.clear();
    session.dialogs.questionAnswers.enqueue(SaveElsewhere);
    session.dialogs.saveAnswers.enqueue(elsewhere());
    MenuRouter::choose(editor, QStringLiteral("FileQuit"));
    flush();
    EXPECT_FALSE(EditWindow::existing());
    editor = nullptr;
    EXPECT_TRUE(app->isQuitting());
    EXPECT_EQ(questions().size(), 1);
    EXPECT_EQ(readFile(elsewhere()), QByteArray("\told typed\n\t\n"));
}

TEST_F(UnsavedRows, OpeningOrMakingAnotherDataOffersTheSameWayOn)
{
    typeThenLoseFolder(QStringLiteral("Lost"));
    const QString other = makePackage(QStringLiteral("Other"), "\tother\n", 1);

    // Staying keeps the rows and the data, whatever was asked for.
    session.dialogs.questionAnswers.enqueue(Cancel);
    session.dialogs.folderAnswers.enqueue(other);
    editor->dataSection().EditDATABV()->click();
    session.dialogs.questionAnswers.enqueue(Cancel);
    makeNewData(QStringLiteral("Fresh"), 1);
    EXPECT_EQ(contents(), (QStringList{"old typed", ""}));
    EXPECT_TRUE(editor->pDirtyFrag());
    EXPECT_FALSE(QFileInfo::exists(library() + QStringLiteral("/Fresh.pkg")));

    // Going on without them opens the other data.
    session.dialogs.log.clear();
    session.dialogs.questionAnswers.enqueue(DontSave);
    session.dialogs.folderAnswers.enqueue(other);
    editor->dataSection().EditDATABV()->click();
    EXPECT_EQ(questions().size(), 1);
    EXPECT_EQ(contents(), QStringList{"other"});
    EXPECT_FALSE(editor->pDirtyFrag());
}
