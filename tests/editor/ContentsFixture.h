#pragma once
// The editor open on a package whose rows hold given contents, for the tests
// of typing the contents row after row.
#include "EditorFixture.h"

class ContentsTest : public EditorTest {
protected:
    // Opens the editor on a new package with one row, and one PDF page, per
    // text of `contents`, the book pages empty.
    void openWith(const QStringList& contents);
};
