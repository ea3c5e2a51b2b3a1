#pragma once
// The editor with its two companion windows open beside it: the text palette
// and the find-and-replace window, for the tests that walk all three.
#include "EditorFixture.h"

#include <QList>

class QWidget;

class EditorWindowsTest : public EditorTest {
protected:
    ~EditorWindowsTest() override;

    struct Window {
        const char* name;
        const QWidget* widget;
    };
    // Opens the editor, the palette and the find-and-replace window, in that
    // order; empty when the editor does not open.
    QList<Window> openWindows();
};
