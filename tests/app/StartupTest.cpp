#include "app/App.h"
#include "modules/SaveTemporary.h"
#include "modules/ThisAppliModule.h"
#include "support/app/AppSession.h"
#include "support/core/FileAge.h"
#include "support/core/FileTree.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Every path below `root` with its modification time, to tell whether a start changed anything.
QStringList snapshot(const QString& root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        entries << it.filePath() + QLatin1Char(' ') + it.fileInfo().lastModified().toString(Qt::ISODateWithMs);
    }
    entries.sort();
    return entries;
}

} // namespace

TEST(Startup, FirstStartMakesTheFoldersAndOpensOneWindow)
{
    AppSession session;
    App* app = App::instance();
    EXPECT_EQ(app->pPrefFolder, session.home.prefFolder());
    EXPECT_EQ(app->pDataFolder, session.home.documents() + QStringLiteral("/ParvelondeData"));
    EXPECT_EQ(app->pActiveDataFolder, session.home.activeData());
    for (const QString& folder : {app->pPrefFolder, app->pDataFolder, app->pActiveDataFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app->pPrefFolder + QStringLiteral("/PDFfolder")));
    EXPECT_TRUE(ThisAppliModule::pPDFfolder.isEmpty());
    EXPECT_EQ(session.windowCount(), 1);
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST(Startup, SecondStartChangesNothingOnDisk)
{
    AppSession session;
    const QStringList before = snapshot(session.home.path());
    AppSession::resetApp();
    const QStringList afterClose = snapshot(session.home.path());
    App::instance()->Event_Open();
    // Closing the first window may store its place; the second start itself writes nothing.
    EXPECT_EQ(snapshot(session.home.path()), afterClose);
    EXPECT_FALSE(before.isEmpty());
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

TEST(Startup, RestoresThePdfFolderEvenWhenItNoLongerExists)
{
    AppSession session(false);
    QDir().mkpath(session.home.prefFolder());
    const QString gone = session.home.path() + QStringLiteral("/Books gone");
    QFile file(session.home.prefFolder() + QStringLiteral("/PDFfolder"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write((gone + QLatin1Char('\n')).toUtf8());
    file.close();
    App::instance()->Event_Open();
    EXPECT_EQ(ThisAppliModule::pPDFfolder, gone);
    EXPECT_EQ(session.windowCount(), 1);
}

TEST(Startup, AFileBlockingAFolderIsReportedAndStartGoesOn)
{
    AppSession session(false);
    QFile blocker(session.home.documents() + QStringLiteral("/ParvelondeData"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    App::instance()->Event_Open();
    ASSERT_FALSE(session.dialogs.messages.isEmpty());
    EXPECT_TRUE(session.dialogs.messages.first().startsWith(QStringLiteral("The folder could not be created:")));
    EXPECT_TRUE(session.dialogs.messages.first().contains(QStringLiteral("ParvelondeData")));
    EXPECT_EQ(session.windowCount(), 1);
}

TEST(UnhandledError, ShowsErreurWithTheReasonAndGoesOn)
{
    ScriptedDialogs dialogs;
    EXPECT_FALSE(App::guarded([]() -> bool { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(App::guarded([]() -> bool { throw std::runtime_error(""); }));
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Erreur:boom"), QStringLiteral("Erreur:")}));
    EXPECT_TRUE(App::guarded([] { return true; }));
}

namespace {
class ThrowingObject : public QObject {
public:
    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::User)
            throw std::runtime_error("no such page");
        return QObject::event(event);
    }
};
} // namespace

TEST(UnhandledError, AnErrorLeavingAnEventHandlerIsReportedByTheApplication)
{
    ScriptedDialogs dialogs;
    ThrowingObject object;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Erreur:no such page")});
}

TEST(Startup, AMissingDocumentsFolderIsMadeWithTheLibrary)
{
    AppSession session(false);
    QDir(session.home.documents()).removeRecursively();
    App::instance()->Event_Open();
    EXPECT_TRUE(QFileInfo(session.home.activeData()).isDir());
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

namespace {

constexpr std::chrono::hours kTwoDays{48};

// Each place where the program saves, as a folder below the home.
struct SavePlace {
    const char* what;
    QString folder;
};

// Names users gave their own files, which must all survive a start.
const QStringList kUserNamesInFolders{"MainWinPref.txt.BackUp", "MyNotes.txt.MyCopy", "PDFfolder.OldOne",
                                      "Notes.iPhone", ".hidden.AbCdEf"};
const QStringList kUserNamesInPackages{"Data.txt.BackUp",   "Data.txt.MyCopy",  "Data.txt.OldOne",
                                       "Data.txt.iPhone",   "Data.txt.JanFeb",  "Data.txt.AbCdEf",
                                       "PkgSettings.txt.OrigFR", "PkgSettings.txt.QwErTy"};

} // namespace

TEST(Startup, RemovesOnlyItsOwnAbandonedSaveFilesEverywhereItSaves)
{
    AppSession session(false);
    const QString home = session.home.path();
    const QString library = QStringLiteral("Documents/ParvelondeData/ActiveData");
    const QString otherDisk = home + QStringLiteral("/OtherDisk/Linked.pkg");
    const QString prefFolder = QDir(home).relativeFilePath(session.home.prefFolder());
    const SavePlace places[] = {
        {"a package at the top of the library", library + "/Book.pkg"},
        {"a package in a category folder", library + "/Topic/Sub topic/Book.pkg"},
        {"a package reached through a link", "OtherDisk/Linked.pkg"},
        {"the preference folder", prefFolder},
        {"the data folder", "Documents/ParvelondeData"},
        {"the Desktop", "Desktop"},
    };
    FileTree::Tree kept;
    FileTree::Tree abandoned;
    for (const SavePlace& place : places) {
        const bool package = place.folder.endsWith(QLatin1String(".pkg"));
        for (const QString& name : package ? kUserNamesInPackages : kUserNamesInFolders)
            kept.insert(place.folder + u'/' + name, (place.folder + u'/' + name).toUtf8());
        // Left by saves that an earlier run could not finish.
        abandoned.insert(place.folder + "/.Data.txt.parvelonde-save-k3JdQ9", "half");
        abandoned.insert(place.folder + "/.PDFWindow.txt.parvelonde-save-0aZ9xY", "half");
    }
    kept.insert(library + "/Linked.pkg", "-> " + otherDisk.toUtf8());
    ASSERT_TRUE(FileTree::write(home, kept));
    ASSERT_TRUE(FileTree::write(home, abandoned));
    for (const QString& path : kept.keys() + abandoned.keys())
        ASSERT_TRUE(FileAge::makeOld(home + u'/' + path, kTwoDays)) << path.toStdString();

    App::instance()->Event_Open();

    FileTree::Tree now = FileTree::read(home);
    for (auto it = kept.cbegin(); it != kept.cend(); ++it)
        EXPECT_EQ(now.value(it.key()), it.value()) << it.key().toStdString();
    for (const QString& path : abandoned.keys())
        EXPECT_FALSE(now.contains(path)) << path.toStdString();
}

TEST(Startup, ASaveInProgressInAnotherInstanceIsLeftToFinish)
{
    AppSession session(false);
    const QString package = session.home.activeData() + QStringLiteral("/Topic/Book.pkg");
    ASSERT_TRUE(FileTree::write(package, {{"Data.txt", "old"}, {"PkgSettings.txt", "0\n0\n0\n0\n"}}));
    // The first instance is writing two files: one save has just begun, the
    // other has been stopped for days but still holds its lock.
    SaveTemporary fresh(package + QStringLiteral("/Data.txt"));
    SaveTemporary stopped(package + QStringLiteral("/PkgSettings.txt"));
    ASSERT_TRUE(fresh.isOpen() && stopped.isOpen());
    ASSERT_EQ(fresh.file().write("new "), 4);
    ASSERT_EQ(stopped.file().write("3\n"), 2);
    ASSERT_TRUE(fresh.file().flush() && stopped.file().flush());
    ASSERT_TRUE(FileAge::makeOld(stopped.path(), kTwoDays));

    // A second instance starts meanwhile.
    App::instance()->Event_Open();
    EXPECT_TRUE(QFileInfo::exists(fresh.path()));
    EXPECT_TRUE(QFileInfo::exists(stopped.path()));

    ASSERT_EQ(fresh.file().write("data"), 4);
    ASSERT_EQ(stopped.file().write("1\n0\n0\n"), 6);
    EXPECT_TRUE(fresh.commit()) << fresh.errorString().toStdString();
    EXPECT_TRUE(stopped.commit()) << stopped.errorString().toStdString();
    EXPECT_EQ(FileTree::read(package), (FileTree::Tree{{"Data.txt", "new data"}, {"PkgSettings.txt", "3\n1\n0\n0\n"}}));
}
