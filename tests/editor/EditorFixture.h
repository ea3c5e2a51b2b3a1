#pragma once
// A started program with the data editor brought up by "Edit data ...", and
// the PDFs and packages the editor tests work on, made in the temporary home.
#include "editor/EditWindow.h"
#include "support/app/AppSession.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

class App;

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
    QString library() const;
    static QByteArray readFile(const QString& path);
    // Lets queued events (drops, deferred deletions) run.
    static void flush();

    AppSession session;
    App* app = nullptr;
    EditWindow* editor = nullptr;
};
