/*
 * Starts the program for a test and drives the data editor much as a user would, with menu
 * choices, clicks and answers queued for the dialogs. makePdf() and makePackage() put files in the
 * temporary home, openEditor() sets the shared `editor` pointer, and contents() and rows() read
 * the page table back through it. Helpers that go through `editor` need openEditor() first, and
 * closing does not reset the pointer.
 */
#include "EditorFixture.h"
#include "editor/EditorDataSection.h"

#include "app/App.h"
#include "shell/MenuRouter.h"
#include "mainwindow/MainWindow.h"
#include "data/EditorPageTable.h"
#include "editor/ReplaceWin.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/BevelButton.h"

EditorTest::EditorTest() : app(App::instance()) {}

EditWindow* EditorTest::openEditor()
{
    EXPECT_TRUE(MenuRouter::choose(session.window(0), QStringLiteral("FileEditdata")));
    editor = EditWindow::existing();
    if (editor) {
        // Menu commands and keys depend on which window is in front, so the editor has to be
        // active before the test goes on.
        QApplication::setActiveWindow(editor);
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor));
    }
    return editor;
}

QString EditorTest::makePdf(const QString& fileName, int pages)
{
    const QString path = session.home.path() + u'/' + fileName;
    EXPECT_TRUE(PdfFixture::write(path, pages));
    return path;
}

QString EditorTest::library() const
{
    return session.home.activeData();
}

QString EditorTest::makePackage(const QString& name, const QByteArray& dataTxt, int pages)
{
    const QString pdf = makePdf(name + QStringLiteral(".pdf"), pages);
    FileTree::Tree tree{{name + QStringLiteral(".pkg/") + name + QStringLiteral(".pdf"), "-> " + pdf.toUtf8()}};
    // Null and empty differ: a null array leaves Data.txt out, while an empty one writes a file
    // with no text.
    if (!dataTxt.isNull())
        tree.insert(name + QStringLiteral(".pkg/Data.txt"), dataTxt);
    EXPECT_TRUE(FileTree::write(library(), tree));
    return library() + u'/' + name + QStringLiteral(".pkg");
}

void EditorTest::makeNewData(const QString& name, int pages)
{
    editor->dataSection().NewDataNameTF()->setText(name);
    // The answer is queued before the click, because the click asks for the file and takes it.
    session.dialogs.fileAnswers.enqueue(makePdf(name + QStringLiteral(" source.pdf"), pages));
    editor->dataSection().NewDataBV()->click();
}

QStringList EditorTest::contents() const
{
    QStringList texts;
    for (int row = 0; row < editor->pageTable().rowCount(); ++row)
        texts << editor->pageTable().contents(row);
    return texts;
}

QStringList EditorTest::rows() const
{
    QStringList texts;
    const EditorPageTable& table = editor->pageTable();
    for (int row = 0; row < table.rowCount(); ++row)
        texts << table.text(row, 0) + u'|' + table.bookPage(row) + u'|' + table.contents(row);
    return texts;
}

QByteArray EditorTest::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void EditorTest::closeEditor(bool byButton)
{
    if (byButton)
        editor->PushButton1()->click();
    else
        editor->close();
    flush();
}

void EditorTest::flush()
{
    QApplication::processEvents();
    // processEvents() can leave deferred deletions pending, so they are sent explicitly; the last
    // pass handles events they give rise to.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void EditorTest::whenReplaceWinShows(const std::function<void(ReplaceWin*)>& drive)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, drive] {
        ReplaceWin* window = ReplaceWin::existing();
        if (!window || !window->isVisible())
            return;
        // Stopped before `drive` runs, because `drive` may process events itself and the timer
        // could then call it again.
        poll->stop();
        poll->deleteLater();
        drive(window);
        // Looked up again, since `drive` may have closed and destroyed the window.
        if (ReplaceWin* open = ReplaceWin::existing(); open && open->isVisible())
            open->reject();
    });
    poll->start();
}
