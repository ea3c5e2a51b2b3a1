// The data open in the editor: what counts as a change, when it is written,
// and what opening another data or forgetting this one leaves behind.
#include "data/EditorDocument.h"

#include "data/EditorPageTable.h"
#include "platform/core/Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

TEST(EditorDocument, EditsAreChangesToSaveAndLoadedRowsAreNot)
{
    QTemporaryDir temp;
    const QString data = temp.filePath(QStringLiteral("Data.txt"));
    EditorDocument document;
    document.rows().resetToPages(2);
    document.attach(data, temp.filePath(QStringLiteral("book.pdf")));
    EXPECT_TRUE(document.isOpen());
    EXPECT_FALSE(document.isChanged());

    document.saveIfChanged();
    EXPECT_FALSE(QFile::exists(data)) << "nothing changed, nothing written";

    document.rows().setText(1, EditorPageTable::ContentsColumn, QStringLiteral("<<Deux>>"));
    EXPECT_TRUE(document.isChanged());
    document.saveIfChanged();
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(readAll(data), QByteArray("\t\n\t<<Deux>>\n"));

    document.rows().setRows({{QStringLiteral("i"), QStringLiteral("read"), false}});
    EXPECT_FALSE(document.isChanged()) << "rows read from a file are no change";
}

TEST(EditorDocument, AWriteThatFailsLeavesTheChangesToSave)
{
    QTemporaryDir temp;
    EditorDocument document;
    document.rows().resetToPages(1);
    document.attach(temp.filePath(QStringLiteral("gone/Data.txt")), QString());
    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));

    EXPECT_THROW(document.saveIfChanged(), IOError);
    EXPECT_TRUE(document.isChanged());
    EXPECT_EQ(document.rows().contents(0), QStringLiteral("typed"));
}

TEST(EditorDocument, WithoutADataNothingIsWrittenAndAnExplicitWriteIsRefused)
{
    EditorDocument document;
    document.rows().appendRow(QString(), QStringLiteral("typed"));
    EXPECT_TRUE(document.isChanged());
    EXPECT_FALSE(document.isOpen());
    EXPECT_NO_THROW(document.saveIfChanged());
    EXPECT_THROW(document.write(), NilObjectError);
    EXPECT_THROW(document.save(), NilObjectError);
}

TEST(EditorDocument, AnotherDataDropsTheUndoCopyAndForgettingEmptiesTheRows)
{
    QTemporaryDir temp;
    EditorDocument document;
    document.rows().resetToPages(2);
    document.attach(temp.filePath(QStringLiteral("a.pkg/Data.txt")), temp.filePath(QStringLiteral("a.pkg/a.pdf")));
    document.undoCopy() = QStringList{QStringLiteral("x"), QStringLiteral("y")};
    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));

    document.attach(temp.filePath(QStringLiteral("b.pkg/Data.txt")), temp.filePath(QStringLiteral("b.pkg/b.pdf")));
    EXPECT_TRUE(document.undoCopy().isEmpty()) << "the undo copy belonged to the data before";
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.pdf(), temp.filePath(QStringLiteral("b.pkg/b.pdf")));

    document.rows().setText(0, EditorPageTable::ContentsColumn, QStringLiteral("typed"));
    document.reset();
    EXPECT_FALSE(document.isOpen());
    EXPECT_TRUE(document.pdf().isEmpty());
    EXPECT_FALSE(document.isChanged());
    EXPECT_EQ(document.rows().rowCount(), 0);
}
