/*
 * Builds a Data.txt with an empty book page, a tab and one text per line, opens its package and
 * checks the row count.
 */
#include "ContentsFixture.h"
#include "editor/EditorDataSection.h"

#include "data/EditorPageTable.h"

void ContentsTest::openWith(const QStringList& contents)
{
    QByteArray data;
    for (const QString& text : contents)
        data += "\t" + text.toUtf8() + "\n";
    const QString package = makePackage(QStringLiteral("Livre"), data, int(contents.size()));
    openEditor();
    ASSERT_NE(editor, nullptr);
    editor->dataSection().mOpenData(package);
    ASSERT_EQ(editor->pageTable().rowCount(), contents.size());
}
