#include "app/App.h"
#include "modules/ThisAppliModule.h"
#include "support/app/AppSession.h"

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

TEST(Startup, VersionData)
{
    EXPECT_EQ(App::MajorVersion, 2);
    EXPECT_EQ(App::MinorVersion, 5);
    EXPECT_EQ(App::BugVersion, 0);
    EXPECT_EQ(App::NonReleaseVersion, 25);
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

TEST(Startup, RemovesWhatInterruptedSavesLeftAndNothingElse)
{
    AppSession session(false);
    const QString library = session.home.activeData();
    const QString pref = session.home.prefFolder();
    const QString data = session.home.documents() + QStringLiteral("/ParvelondeData");
    // Left by saves that were killed: the saved name, a dot and six random letters.
    const QStringList leftovers{
        library + QStringLiteral("/Book.pkg/PkgSettings.txt.qWeRtY"),
        library + QStringLiteral("/Book.pkg/Data.txt.AbCdEf"),
        pref + QStringLiteral("/MainWinPref.txt.xYzAbC"),
        data + QStringLiteral("/EditWindowFormatMenu.txt.GhIjKl"),
        library + QStringLiteral("/Upper.PKG/Data.txt.MnOpQr"),
    };
    // The user's own, or not a save's: they stay.
    const QStringList kept{
        library + QStringLiteral("/Book.pkg/Data.txt"),
        library + QStringLiteral("/Book.pkg/Data.txt.backup"),
        library + QStringLiteral("/Book.pkg/Data.txt.Backup"),
        library + QStringLiteral("/Book.pkg/Data.txt.BACKUP"),
        library + QStringLiteral("/Book.pkg/Data.txt.\u00C4bCdEf"),
        library + QStringLiteral("/Book.pkg/Data.txt.qWeRt1"),
        library + QStringLiteral("/Book.pkg/Notes.txt.qWeRtY"),
        library + QStringLiteral("/Book.pkg/Book.pdf.qWeRtY"),
        library + QStringLiteral("/Loose.txt.qWeRtY"),
        data + QStringLiteral("/Other.txt.qWeRtY"),
    };
    for (const QString& path : leftovers + kept) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }
    // A link of that shape is never followed nor removed.
    const QString link = library + QStringLiteral("/Book.pkg/PkgSettings.txt.ZzYyXx");
    ASSERT_TRUE(QFile::link(kept.first(), link));

    App::instance()->Event_Open();
    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept + QStringList{link})
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
}
