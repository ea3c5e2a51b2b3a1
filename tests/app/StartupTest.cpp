/*
 * Starts the program on a home folder prepared for each case and checks what the start makes,
 * restores, reports and cleans up. AppSession starts the program at once, while AppSession(false)
 * leaves that to the test, which first lays out files and then calls App::Event_Open. Abandoned
 * save files are removed by a background clean-up that begins only after the window is drawn, so a
 * test waits for it before it looks at the disk. Files meant to look abandoned are first made two
 * days old. Two tests hold that clean-up at a chosen folder in order to act while it is under way.
 */
#include "app/App.h"
#include "mainwindow/DataTab.h"
#include "mainwindow/MainWindow.h"
#include "platform/BevelButton.h"
#include "modules/SaveTemporary.h"
#include "modules/ThisAppliModule.h"
#include "support/app/AppSession.h"
#include "support/core/FileAge.h"
#include "support/core/FileTree.h"
#include "support/core/PdfFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QTreeWidget>

#include <atomic>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

// Every path below `root` with its modification time, to tell whether a start changed anything.
QStringList snapshot(const QString& root)
{
    // Hidden entries and folders are included, so a new dot file or an entry added to a folder
    // shows up, the latter through the folder's own time. The list is sorted because QDirIterator
    // promises no order, and two snapshots are compared as whole lists.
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
    // A start must not write this file: it appears only once the user has chosen a PDF folder.
    EXPECT_FALSE(QFileInfo::exists(app->pPrefFolder + QStringLiteral("/PDFfolder")));
    EXPECT_TRUE(ThisAppliModule::pPDFfolder.isEmpty());
    EXPECT_EQ(session.windowCount(), 1);
    EXPECT_TRUE(session.dialogs.messages.isEmpty()) << session.dialogs.messages.join('|').toStdString();
}

TEST(Startup, SecondStartChangesNothingOnDisk)
{
    AppSession session;
    const QStringList before = snapshot(session.home.path());
    // Closes the first run. The snapshot to compare with is taken after this, so that whatever
    // closing writes is not blamed on the second start.
    AppSession::resetApp();
    const QStringList afterClose = snapshot(session.home.path());
    App::instance()->Event_Open();
    // Closing the first window may store its place; the second start itself writes nothing.
    EXPECT_EQ(snapshot(session.home.path()), afterClose);
    // Two empty lists would be equal as well, so this proves that the snapshot really sees files.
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
    // The file has to be closed before the start reads it, or the line could still sit in the
    // buffer. The newline at its end must not become part of the restored name.
    file.close();
    App::instance()->Event_Open();
    EXPECT_EQ(ThisAppliModule::pPDFfolder, gone);
    EXPECT_EQ(session.windowCount(), 1);
}

TEST(Startup, AFileBlockingAFolderIsReportedAndStartGoesOn)
{
    AppSession session(false);
    // A plain file takes the name of the data folder, so neither that folder nor ActiveData below
    // it can be made. Only the first message is checked, since more may follow.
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
    // The return type is spelled out because a body that only throws would be deduced as void. An
    // error with an empty reason still gives a message, the bare "Erreur:".
    EXPECT_FALSE(App::guarded([]() -> bool { throw std::runtime_error("boom"); }));
    EXPECT_FALSE(App::guarded([]() -> bool { throw std::runtime_error(""); }));
    EXPECT_EQ(dialogs.messages, (QStringList{QStringLiteral("Erreur:boom"), QStringLiteral("Erreur:")}));
    EXPECT_TRUE(App::guarded([] { return true; }));
}

namespace {
// Stands for any object whose handler throws. Only QEvent::User does so; other events take the
// normal path, so the object can be created and destroyed as usual.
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
    // sendEvent passes through the application object's notify(), where the error has to be
    // caught. If it were not, it would leave this call and fail the test.
    QCoreApplication::sendEvent(&object, &event);
    EXPECT_EQ(dialogs.messages, QStringList{QStringLiteral("Erreur:no such page")});
}

TEST(Startup, AMissingDocumentsFolderIsMadeWithTheLibrary)
{
    AppSession session(false);
    // Removes the parent of the whole library, so the start must create every level from Documents
    // down to ActiveData.
    QDir(session.home.documents()).removeRecursively();
    App::instance()->Event_Open();
    EXPECT_TRUE(QFileInfo(session.home.activeData()).isDir());
    EXPECT_TRUE(session.dialogs.messages.isEmpty());
}

namespace {

// The age given to files that should look abandoned. A save still holding its lock gets the same
// age below and must nevertheless survive.
constexpr std::chrono::hours kTwoDays{48};

// Each place where the program saves, as a folder below the home.
struct SavePlace {
    const char* what;
    // Relative to the home and separated by "/". The ending ".pkg" decides which list of user
    // names is put there.
    QString folder;
};

// Names users gave their own files, which must all survive a start.
const QStringList kUserNamesInFolders{"MainWinPref.txt.BackUp", "MyNotes.txt.MyCopy", "PDFfolder.OldOne",
                                      "Notes.iPhone", ".hidden.AbCdEf"};
// Each ends in six letters, just like the random part of a save file such as k3JdQ9. The clean-up
// must therefore go by the leading dot and ".parvelonde-save-", not by the length of the ending.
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
    // Each of the six places gets two leftovers, twelve in all, next to the user's files. A kept
    // file contains its own path, so one that was emptied or replaced by another is noticed as
    // well.
    for (const SavePlace& place : places) {
        const bool package = place.folder.endsWith(QLatin1String(".pkg"));
        for (const QString& name : package ? kUserNamesInPackages : kUserNamesInFolders)
            kept.insert(place.folder + u'/' + name, (place.folder + u'/' + name).toUtf8());
        // Left by saves that an earlier run could not finish.
        abandoned.insert(place.folder + "/.Data.txt.parvelonde-save-k3JdQ9", "half");
        abandoned.insert(place.folder + "/.PDFWindow.txt.parvelonde-save-0aZ9xY", "half");
    }
    // Contents of the form "-> target" stand for a link. This one makes the package on the other
    // disk part of the library, so its leftovers must go, unlike those behind the linked category
    // folder below.
    kept.insert(library + "/Linked.pkg", "-> " + otherDisk.toUtf8());
    // A category folder reached through a link is not the library's: the
    // walk does not follow it, and what lies there stays.
    kept.insert("OtherDisk/Topic/Far.pkg/.Data.txt.parvelonde-save-Fa9rQ2", "half");
    kept.insert(library + "/Linked topic", "-> " + home.toUtf8() + "/OtherDisk/Topic");
    ASSERT_TRUE(FileTree::write(home, kept));
    ASSERT_TRUE(FileTree::write(home, abandoned));
    // The files to be kept are aged too, so that none of them survives merely because it is new.
    for (const QString& path : kept.keys() + abandoned.keys())
        ASSERT_TRUE(FileAge::makeOld(home + u'/' + path, kTwoDays)) << path.toStdString();

    App::instance()->Event_Open();
    // The window does not wait for the clean-up: it comes once the window is drawn.
    EXPECT_EQ(session.windowCount(), 1);
    // Event_Open has returned and a leftover is still there, which shows that the start did not do
    // the clean-up itself.
    EXPECT_TRUE(QFileInfo::exists(home + u'/' + abandoned.firstKey()));
    ASSERT_TRUE(session.waitForSaveLeftoverSweep());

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
    // Flushing has to come before the ageing: bytes written to the file later would give it a
    // fresh modification time.
    ASSERT_TRUE(fresh.file().flush() && stopped.file().flush());
    ASSERT_TRUE(FileAge::makeOld(stopped.path(), kTwoDays));

    // A second instance starts meanwhile.
    App::instance()->Event_Open();
    ASSERT_TRUE(session.waitForSaveLeftoverSweep());
    // Looked up by path because an open file can still accept writes on some systems after its
    // name has been removed.
    EXPECT_TRUE(QFileInfo::exists(fresh.path()));
    EXPECT_TRUE(QFileInfo::exists(stopped.path()));

    ASSERT_EQ(fresh.file().write("data"), 4);
    ASSERT_EQ(stopped.file().write("1\n0\n0\n"), 6);
    EXPECT_TRUE(fresh.commit()) << fresh.errorString().toStdString();
    EXPECT_TRUE(stopped.commit()) << stopped.errorString().toStdString();
    // "new " and "data" join to "new data", and "3" is followed by the three remaining lines.
    // Comparing the whole tree also shows that both commits left no temporary file behind.
    EXPECT_EQ(FileTree::read(package), (FileTree::Tree{{"Data.txt", "new data"}, {"PkgSettings.txt", "3\n1\n0\n0\n"}}));
}

namespace {

// Holds the start-up clean-up at one folder: the clean-up's thread waits
// there until the test lets it go on, or until the clean-up is stopped.
class SweepHeldAt {
public:
    // Has to be created before Event_Open, so that the watcher is in place when the clean-up
    // starts. It is called for each folder reached and returns at once unless the path is exactly
    // the one given.
    explicit SweepHeldAt(const QString& folder)
    {
        App::instance()->watchSaveLeftoverSweep([this, folder](const QString& reached) {
            if (reached != folder)
                return;
            m_reached = true;
            for (;;) {
                // The pointer is null until waitUntilReached() stores it, hence the check. Without
                // the look at stopping(), a clean-up told to stop would stay here until goOn().
                const SaveLeftoverSweep::InBackground* sweep = m_sweep.load();
                if (m_goOn || (sweep && sweep->stopping()))
                    return;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }
    // A test that ends early lets the clean-up go on, so that it can end.
    ~SweepHeldAt() { goOn(); }

    // Lets the event loop run (the window is drawn, the clean-up starts)
    // until the clean-up stands at the folder.
    bool waitUntilReached()
    {
        // Gives up after the default time of qWaitFor and returns false. The clean-up object is
        // fetched only here because it does not exist before the program has started.
        const bool reached = QTest::qWaitFor([this] { return m_reached.load(); });
        m_sweep = App::instance()->saveLeftoverSweep();
        return reached;
    }
    void goOn() { m_goOn = true; }

private:
    // Set by the clean-up's thread and read by the test's, while the other two go the opposite
    // way; that is why all three are atomic.
    std::atomic<bool> m_reached{false};
    std::atomic<bool> m_goOn{false};
    std::atomic<const SaveLeftoverSweep::InBackground*> m_sweep{nullptr};
};

} // namespace

TEST(Startup, SavesMadeWhileTheCleanUpPassesTheirPackageAreKept)
{
    AppSession session(false);
    const QString package = session.home.activeData() + QStringLiteral("/Topic/Book.pkg");
    const QString leftover = package + QStringLiteral("/.Data.txt.parvelonde-save-Zq81Lm");
    ASSERT_TRUE(FileTree::write(package, {{"Data.txt", "1\tOld text\n"},
                                          {"PkgSettings.txt", "0\n0\n0\n0\n"},
                                          {".Data.txt.parvelonde-save-Zq81Lm", "half"}}));
    ASSERT_TRUE(PdfFixture::write(package + QStringLiteral("/Book.pdf"), 1));
    ASSERT_TRUE(FileAge::makeOld(leftover, kTwoDays));
    // Holds the clean-up at the very package in which the saves below are made, so both are at
    // work in one folder at the same time.
    SweepHeldAt held(package);

    App::instance()->Event_Open();
    ASSERT_TRUE(held.waitUntilReached());
    // The window is up; the user opens the package and turns its index rows
    // on, which saves its settings, and a save of its page table is under way.
    MainWindow* window = session.window(0);
    ASSERT_TRUE(window && window->isVisible());
    window->mMakeNewTab(package);
    // Page 0 is the file page, so the package just opened is data tab 1. The click writes the
    // settings at once: the fourth line changes from 0 to 1.
    QTest::mouseClick(window->dataTab(1).controls().ShowIndexBV.data(), Qt::LeftButton);
    EXPECT_EQ(FileTree::read(package).value("PkgSettings.txt"), "0\n0\n0\n1\n");
    SaveTemporary saving(package + QStringLiteral("/Data.txt"));
    ASSERT_TRUE(saving.isOpen());
    ASSERT_EQ(saving.file().write("1\tNew "), 6);
    ASSERT_TRUE(saving.file().flush());

    held.goOn();
    ASSERT_TRUE(session.waitForSaveLeftoverSweep());
    // The old leftover and the running save have the same kind of name in the same folder; only
    // the abandoned one may go.
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(saving.path()));
    ASSERT_EQ(saving.file().write("text\n"), 5);
    EXPECT_TRUE(saving.commit()) << saving.errorString().toStdString();
    FileTree::Tree now = FileTree::read(package);
    EXPECT_TRUE(now.contains("Book.pdf"));
    // The PDF's bytes come from the fixture, so only its presence is checked and it is taken out
    // before the two text files are compared exactly.
    now.remove("Book.pdf");
    EXPECT_EQ(now, (FileTree::Tree{{"Data.txt", "1\tNew text\n"},
                                                       {"PkgSettings.txt", "0\n0\n0\n1\n"}}));
}

TEST(Startup, QuitDuringTheCleanUpStopsItBetweenFolders)
{
    AppSession session(false);
    const QString library = session.home.activeData();
    FileTree::Tree leftovers;
    // i % 4 spreads the twenty files evenly over Topic 0 to Topic 3. Topic 2, where the clean-up
    // is held, gets the five with i = 2, 6, 10, 14 and 18.
    for (int i = 0; i < 20; ++i)
        leftovers.insert(QStringLiteral("Topic %1/Book.pkg/.Data.txt.parvelonde-save-Qx%2abc").arg(i % 4).arg(i, 2, 10,
                                                                                                           QLatin1Char('0')),
                         "half");
    ASSERT_TRUE(FileTree::write(library, leftovers));
    for (const QString& path : leftovers.keys())
        ASSERT_TRUE(FileAge::makeOld(library + u'/' + path, kTwoDays));
    SweepHeldAt held(library + QStringLiteral("/Topic 2"));

    App::instance()->Event_Open();
    ASSERT_TRUE(held.waitUntilReached());
    // Quit ends the clean-up at the folder in hand (App::quitProgram).
    App::instance()->stopSaveLeftoverSweep();
    // goOn() has not been called: the held thread leaves its loop because it sees that the
    // clean-up is stopping, and no clean-up object remains afterwards.
    EXPECT_EQ(App::instance()->saveLeftoverSweep(), nullptr);

    // The folder it stood at is left whole for the next start, as are the
    // folders it had not reached.
    const FileTree::Tree now = FileTree::read(library);
    // Only Topic 2 is checked file by file. The order of the walk is not fixed here, so other
    // topics may have been visited before it.
    for (const QString& path : leftovers.keys()) {
        if (path.startsWith(QLatin1String("Topic 2/"))) {
            EXPECT_EQ(now.value(path), "half") << path.toStdString();
        }
    }
    int left = 0;
    for (const QString& path : leftovers.keys())
        left += now.contains(path);
    // At least the five files of Topic 2 must remain; how many more do depends on the folders
    // visited earlier.
    EXPECT_GE(left, 5);
}
