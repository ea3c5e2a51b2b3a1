/*
 * Checks how a file name is split at its extension and how a free name is found in a folder. Tests
 * prepare a temporary folder in which some names are taken, ask for a name and compare it with the
 * expected one. Asking leaves the folder as it was, so two callers can get the same answer; the
 * creating calls take the name at once and return the full path. A name or folder that makes no
 * sense throws NilObjectError, while a folder that is not there makes the creating calls throw
 * IOError.
 */
#include "modules/Fi_Module.h"

#include "platform/core/Errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Fi_Module;

namespace {

QString repeated(const QString& piece, int n)
{
    return piece.repeated(n);
}

// A fresh folder in which the given names are taken by empty files.
class Folder {
public:
    // Uses EXPECT because gtest's ASSERT macros return from the function and cannot be used in a
    // constructor. Each file is closed again at the end of its turn.
    explicit Folder(const QStringList& taken)
    {
        for (const QString& name : taken) {
            QFile file(m_dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        }
    }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

// "name" and "notes." both have an empty extension, so the two parts alone do not tell whether
// there was a dot. In ".hidden" the only dot comes first: the whole rest is the extension and
// nothing is left before it.
TEST(FileNames, ExtensionIsTheTextAfterTheLastDot)
{
    const struct {
        const char* name;
        const char* extension;
        const char* withoutExtension;
    } cases[] = {
        {"Book.PDF", "PDF", "Book"},
        {"archive.tar.gz", "gz", "archive.tar"},
        {"name", "", "name"},
        {"", "", ""},
        {"notes.", "", "notes"},
        {".hidden", "hidden", ""},
        {"日本語.pkg", "pkg", "日本語"},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(mFiMod_GetExtensionFromFileName(name), QString::fromUtf8(c.extension)) << c.name;
        EXPECT_EQ(mFiMod_RemoveExtesionFromFileName(name), QString::fromUtf8(c.withoutExtension)) << c.name;
    }
}

TEST(FileNames, UniqueNameInAFolder)
{
    // With ".pdf" this makes 44 bytes. Once such a name is taken it is cut to 31 bytes, extension
    // included: 27 + 4.
    const QString forty = repeated(QStringLiteral("a"), 40);
    // Shows that the limit counts bytes and cuts between characters: 15 of them are 45 bytes, 10
    // are 30, and an eleventh would make 33.
    const QString kanji = QStringLiteral("語");   // three bytes in UTF-8
    QStringList upToNine;
    // Takes "_1" to "_9" after 25 letters, 25 + 2 + 4 = 31 bytes. The next number has two digits,
    // so one more letter has to go: 24 + 3 + 4 = 31.
    for (int n = 1; n <= 9; ++n)
        upToNine << repeated(QStringLiteral("a"), 25) + QStringLiteral("_%1.pdf").arg(n);

    // The number goes before the last extension. A name that is too long is first tried in its cut
    // form without a number, and only then numbered. "notes." loses its dot when it is rebuilt,
    // because an empty extension is not written back; ".hidden" has nothing before the dot, so the
    // number stands alone.
    const struct {
        QString name;
        QStringList taken;
        QString expected;
    } cases[] = {
        {QStringLiteral("Report.pdf"), {}, QStringLiteral("Report.pdf")},
        {QStringLiteral("Report.pdf"), {QStringLiteral("Report.pdf")}, QStringLiteral("Report_1.pdf")},
        {QStringLiteral("Report.pdf"), {QStringLiteral("Report.pdf"), QStringLiteral("Report_1.pdf")},
         QStringLiteral("Report_2.pdf")},
        {QStringLiteral("ParvelondeDataFolder"), {QStringLiteral("ParvelondeDataFolder")},
         QStringLiteral("ParvelondeDataFolder_1")},
        {QStringLiteral("archive.tar.gz"), {QStringLiteral("archive.tar.gz")}, QStringLiteral("archive.tar_1.gz")},
        {forty + QStringLiteral(".pdf"), {forty + QStringLiteral(".pdf")}, forty.left(27) + QStringLiteral(".pdf")},
        {forty + QStringLiteral(".pdf"), {forty + QStringLiteral(".pdf"), forty.left(27) + QStringLiteral(".pdf")},
         forty.left(25) + QStringLiteral("_1.pdf")},
        {forty + QStringLiteral(".pdf"),
         QStringList{forty + QStringLiteral(".pdf"), forty.left(27) + QStringLiteral(".pdf")} + upToNine,
         forty.left(24) + QStringLiteral("_10.pdf")},
        {repeated(kanji, 15), {repeated(kanji, 15)}, repeated(kanji, 10)},
        {repeated(kanji, 15), {repeated(kanji, 15), repeated(kanji, 10)}, repeated(kanji, 9) + QStringLiteral("_1")},
        {forty + QStringLiteral(".pdf"), {}, forty + QStringLiteral(".pdf")},  // free: kept however long
        {QStringLiteral("notes."), {QStringLiteral("notes.")}, QStringLiteral("notes")},
        {QStringLiteral("notes."), {QStringLiteral("notes."), QStringLiteral("notes")}, QStringLiteral("notes_1")},
        {QStringLiteral(".hidden"), {QStringLiteral(".hidden")}, QStringLiteral("_1.hidden")},
    };
    for (const auto& c : cases) {
        Folder folder(c.taken);
        // Only the name comes back, without the folder.
        const QString unique = mFiMod_GetUniqueFileName(c.name, folder.path());
        EXPECT_EQ(unique, c.expected) << c.name.toStdString();
        EXPECT_FALSE(QFileInfo::exists(folder.path() + u'/' + unique)) << "nothing is created";
    }
}

TEST(FileNames, AFolderOrABrokenLinkTakesTheName)
{
    Folder folder({});
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Data")));
    // The link's target never existed. A check that follows links would call "Book.pdf" free,
    // though nothing new can be created under that name.
    ASSERT_TRUE(QFile::link(folder.path() + QStringLiteral("/gone.pdf"), folder.path() + QStringLiteral("/Book.pdf")));
    EXPECT_EQ(mFiMod_GetUniqueFileName(QStringLiteral("Data"), folder.path()), QStringLiteral("Data_1"));
    EXPECT_EQ(mFiMod_GetUniqueFileName(QStringLiteral("Book.pdf"), folder.path()), QStringLiteral("Book_1.pdf"));
}

// Takes and returns a full path, unlike the call with name and folder. A free path comes back as
// it is, and no path gives no path instead of an error.
TEST(FileNames, UniqueItemKeepsItsFolder)
{
    Folder folder({QStringLiteral("Book.pdf")});
    EXPECT_EQ(mFiMod_GetUniqueFileNameFolderitem(folder.path() + QStringLiteral("/Book.pdf")),
              folder.path() + QStringLiteral("/Book_1.pdf"));
    EXPECT_EQ(mFiMod_GetUniqueFileNameFolderitem(folder.path() + QStringLiteral("/New.pdf")),
              folder.path() + QStringLiteral("/New.pdf"));
    EXPECT_EQ(mFiMod_GetUniqueFileNameFolderitem(QString()), QString());
}

TEST(FileNames, NamesThatAreNoSingleItemAreRefused)
{
    Folder folder({});
    // Some of these would lead out of the folder or to the folder itself. The last two are text
    // that does not stand for a real file name: a replacement character, and half of a surrogate
    // pair, which UTF-8 cannot encode.
    const QString names[] = {
        QString(),
        QStringLiteral("."),
        QStringLiteral(".."),
        QStringLiteral("a/b"),
        QStringLiteral("../escape.pdf"),
        QStringLiteral("bad\uFFFDname"),    // how an undecodable byte reads
        QString(QChar(0xD800)) + QStringLiteral("x"),
    };
    for (const QString& name : names) {
        EXPECT_THROW(mFiMod_GetUniqueFileName(name, folder.path()), NilObjectError) << name.toStdString();
        EXPECT_THROW(mFiMod_CreateUniqueFile(name, folder.path()), NilObjectError) << name.toStdString();
    }
    // Now the name is good and the folder is missing from the call.
    EXPECT_THROW(mFiMod_GetUniqueFileName(QStringLiteral("Book.pdf"), QString()), NilObjectError);
    // The creating calls must refuse before they have made anything.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(FileNames, CreatingTakesTheNameSoTwoWritersDiffer)
{
    Folder folder({QStringLiteral("Export.txt")});
    // A name-only query answers the same to everyone until someone creates it...
    EXPECT_EQ(mFiMod_GetUniqueFileName(QStringLiteral("Export.txt"), folder.path()),
              mFiMod_GetUniqueFileName(QStringLiteral("Export.txt"), folder.path()));
    // ...a creating one never does.
    const QString first = mFiMod_CreateUniqueFile(QStringLiteral("Export.txt"), folder.path());
    const QString second = mFiMod_CreateUniqueFile(QStringLiteral("Export.txt"), folder.path());
    // Files and folders share their names, so the folder has to pass over both files and gets
    // number 3, placed before ".txt" as for a file.
    const QString third = mFiMod_CreateUniqueFolder(QStringLiteral("Export.txt"), folder.path());
    EXPECT_EQ(first, folder.path() + QStringLiteral("/Export_1.txt"));
    EXPECT_EQ(second, folder.path() + QStringLiteral("/Export_2.txt"));
    EXPECT_EQ(third, folder.path() + QStringLiteral("/Export_3.txt"));
    EXPECT_TRUE(QFileInfo(first).isFile());
    // The file is created empty, to be filled by the caller.
    EXPECT_EQ(QFileInfo(first).size(), 0);
    EXPECT_TRUE(QFileInfo(third).isDir());
    // The existing file is untouched.
    EXPECT_TRUE(QFileInfo(folder.path() + QStringLiteral("/Export.txt")).isFile());
}

TEST(FileNames, CreatingInAFolderThatCannotTakeItFails)
{
    Folder folder({});
    // The path is given but leads nowhere. The missing folder is not created for the caller; the
    // call fails with an IOError.
    const QString missing = folder.path() + QStringLiteral("/gone");
    EXPECT_THROW(mFiMod_CreateUniqueFile(QStringLiteral("a.txt"), missing), IOError);
    EXPECT_THROW(mFiMod_CreateUniqueFolder(QStringLiteral("a"), missing), IOError);
}
