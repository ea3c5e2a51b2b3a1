#pragma once
// A started program with the data editor brought up by "Edit data ...", and
// the PDFs and packages the editor tests work on, made in the temporary home.
#include "editor/EditWindow.h"
#include "support/app/AppSession.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

class App;
class ReplaceWin;

class EditorTest : public ::testing::Test {
protected:
    EditorTest();

    // Chooses File > "Edit data ..." and returns the editor, shown and active.
    EditWindow* openEditor();
    // A PDF of `pages` pages in the home folder.
    QString makePdf(const QString& fileName, int pages);
    // A package in the library: its Data.txt (none when null) and a link to a
    // PDF of `pages` pages named after it.
    QString makePackage(const QString& name, const QByteArray& dataTxt, int pages);
    // Makes the new data `name` from a new PDF of `pages` pages with "New ...".
    void makeNewData(const QString& name, int pages);
    // The rows of the editor as "pdf page|book page|contents".
    QStringList rows() const;
    // The contents column of every row.
    QStringList contents() const;
    QString library() const;
    static QByteArray readFile(const QString& path);
    // Lets queued events (drops, deferred deletions) run.
    static void flush();
    // Closes the editor with its Close button or, else, its close box, as the user does.
    void closeEditor(bool byButton);
    // Runs `drive` on the find-and-replace window once it is shown modally (the
    // pass before it yields to the event loop, so a single timer could fire too
    // early); closes it if `drive` leaves it open, so that a failure cannot hang.
    static void whenReplaceWinShows(const std::function<void(ReplaceWin*)>& drive);

    AppSession session;
    App* app = nullptr;
    EditWindow* editor = nullptr;
};
