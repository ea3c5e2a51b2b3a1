// The look-up of a package's PDF answers with what the user is to be told; it
// opens no dialog (the window's question is tested in tests/mainwindow).
#include "data/PackagePdfLookup.h"

#include "platform/core/ScriptedDialogs.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"
#include "support/core/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace ThisAppliModule;

// Both calls return plain results that say what to tell the user. The test uses packages with a
// working link, a dead link and no PDF, then offers the dead one a text file and a real PDF.
TEST(PackagePdfLookup, SaysWhenAPackageNeedsItsPdfAndWhatBecameOfTheOneChosenWithoutADialog)
{
    TempHome home;
    ScriptedDialogs dialogs;
    // This global outlives the test, so it is cleared at both ends; the clearing here also covers
    // an earlier test that returned early at a failed ASSERT.
    pCurrentDirectory.clear();
    const QString books = home.path() + QStringLiteral("/Books");
    const QString library = home.activeData();
    ASSERT_TRUE(QDir().mkpath(books));
    ASSERT_TRUE(PdfFixture::write(books + QStringLiteral("/Book.pdf"), 2));
    ASSERT_TRUE(FileTree::write(books, {{"notes.txt", "notes"}}));
    ASSERT_TRUE(FileTree::write(library, {{"Linked.pkg/Book.pdf", "-> " + (books + "/Book.pdf").toUtf8()},
                                          {"Broken.pkg/Lost.pdf", "-> /gone/Lost.pdf"},
                                          {"Empty.pkg/Data.txt", "i\tx"}}));

    const PdfLookup linked = mThis_GetPdfFi(library + QStringLiteral("/Linked.pkg"));
    EXPECT_FALSE(linked.needsPdf());
    EXPECT_EQ(linked.pdf, books + QStringLiteral("/Book.pdf"));

    const QString broken = library + QStringLiteral("/Broken.pkg");
    const PdfLookup lost = mThis_GetPdfFi(broken);
    EXPECT_TRUE(lost.needsPdf());
    // A dead link still gives its own path, which is handed on to mThis_LinkChosenPdf below; a
    // package without any PDF gives an empty string instead.
    EXPECT_EQ(lost.pdf, broken + QStringLiteral("/Lost.pdf"));
    EXPECT_TRUE(lost.question.endsWith(QStringLiteral("エイリアスの名前：Lost.pdf")));
    EXPECT_EQ(lost.startFolder, home.path());
    const PdfLookup none = mThis_GetPdfFi(library + QStringLiteral("/Empty.pkg"));
    EXPECT_TRUE(none.needsPdf());
    EXPECT_EQ(none.pdf, QString());

    // The snapshot shows that a refused choice changes nothing in the library, so even the dead
    // link stays.
    const FileTree::Tree before = FileTree::read(library);
    const ChosenPdf refused = mThis_LinkChosenPdf(broken, lost.pdf, books + QStringLiteral("/notes.txt"));
    EXPECT_EQ(refused.pdf, lost.pdf) << "as a cancel";
    EXPECT_TRUE(refused.message.contains(books + QStringLiteral("/notes.txt"))) << refused.message.toStdString();
    EXPECT_EQ(FileTree::read(library), before);

    const ChosenPdf taken = mThis_LinkChosenPdf(broken, lost.pdf, books + QStringLiteral("/Book.pdf"));
    EXPECT_EQ(taken.pdf, books + QStringLiteral("/Book.pdf"));
    EXPECT_EQ(taken.message, QString());
    // The start folder was home while no choice had been made; now it is the folder of the chosen
    // files, even for another package.
    EXPECT_EQ(mThis_GetPdfFi(library + QStringLiteral("/Empty.pkg")).startFolder, books);
    EXPECT_TRUE(dialogs.log.isEmpty()) << dialogs.log.join('|').toStdString();
    pCurrentDirectory.clear();
}
