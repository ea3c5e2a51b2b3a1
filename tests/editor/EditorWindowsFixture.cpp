/*
 * Opens the editor with its palette and find-and-replace window, and closes those two again when
 * the test ends.
 */
#include "EditorWindowsFixture.h"

#include "editor/DrawWin.h"
#include "editor/ReplaceWin.h"

EditorWindowsTest::~EditorWindowsTest()
{
    // A test may have closed either window already, so each is looked up first.
    if (DrawWin* palette = DrawWin::existing())
        palette->close();
    if (ReplaceWin* replace = ReplaceWin::existing())
        replace->close();
    flush();
}

QList<EditorWindowsTest::Window> EditorWindowsTest::openWindows()
{
    if (!openEditor())
        return {};
    DrawWin* palette = DrawWin::instance();
    ReplaceWin* replace = ReplaceWin::instance(editor);
    replace->show();
    return {{"editor", editor}, {"palette", palette}, {"find and replace", replace}};
}
